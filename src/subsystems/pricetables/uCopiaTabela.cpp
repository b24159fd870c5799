#include "uCopiaTabela.h"

#include "uControllerDaExecucao.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "uControllers.h"
#include "uDadosMemoria.h"
#include "uETabPrecos.h"
#include "uFalhaItem.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uTransacao.h"

namespace {

class ECopia : public ETabPrecos {
 public:
  using ETabPrecos::ETabPrecos;
};

void Falha(const QString& mensagem) { throw ECopia(mensagem.toStdString()); }

// Keeps the current row of the main list and its bound controls quiet while the copy works on it.
class TPosicaoLista {
 public:
  explicit TPosicaoLista(TDadosMemoria& dados) : FDados(dados), FMarcador(dados.Marcador()) {
    FDados.SuspendeControles();
  }
  // A header row still pending was never stored: it is dropped, not posted.
  ~TPosicaoLista() {
    if (FDados.Editando()) FDados.Cancela();
    FDados.VaiParaMarcador(FMarcador);
    FDados.RetomaControles();
  }
  TPosicaoLista(const TPosicaoLista&) = delete;
  TPosicaoLista& operator=(const TPosicaoLista&) = delete;

 private:
  TDadosMemoria& FDados;
  TMarcador FMarcador;
};

}  // namespace

TCopiaTabela::TCopiaTabela(QString codigoOrigem, QString codigoNovo, QString descricaoNova)
    : FCodigoOrigem(std::move(codigoOrigem)),
      FCodigoNovo(std::move(codigoNovo)),
      FDescricaoNova(std::move(descricaoNova)) {}

bool TCopiaTabela::Executa(TBarraProgresso* progresso) {
  FCopiados = 0;
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  bool cabecalhoNaLista = false;
  try {
    TPosicaoLista posicao(lista);
    TTransacao transacao;
    CopiaCabecalho();
    cabecalhoNaLista = true;
    CopiaItens(progresso);
    transacao.Confirma();
    return true;
  } catch (const std::exception& e) {
    if (cabecalhoNaLista) RemoveCabecalhoDaLista();
    FCopiados = 0;
    EscreveErroLog("Cópia da tabela " + FCodigoOrigem + " para " + FCodigoNovo +
                   " desfeita, nada foi gravado: " + QString::fromUtf8(e.what()),
                   e);
  }
  return false;
}

// Appends the new header to the main list, taking the source row's columns, and inserts it.
void TCopiaTabela::CopiaCabecalho() {
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  const char* copiadas[] = {"Codigo_Cliente", "Codigo_Representante", "Usa_TLMK", "Campo_Vr_Referencia",
                            "Coluna_Indice"};
  QVariantList valores;
  for (const char* nome : copiadas) valores << lista.CampoPorNome(QString::fromLatin1(nome)).Valor();
  lista.Acrescenta();
  lista.CampoPorNome(QStringLiteral("Codigo_da_Tabela")).DefineTexto(FCodigoNovo);
  lista.CampoPorNome(QStringLiteral("Descricao_da_Tabela")).DefineTexto(FDescricaoNova);
  lista.CampoPorNome(QStringLiteral("Ativa")).DefineTexto(QStringLiteral("S"));
  for (int i = 0; i < valores.size(); ++i)
    lista.CampoPorNome(QString::fromLatin1(copiadas[i])).DefineValor(valores[i]);
  if (!ControllerTBPRCAB->daoTBPRCAB->Inserir()) {
    lista.Cancela();
    Falha("a tabela " + FCodigoNovo + " não pôde ser incluída");
  }
  lista.Grava();
}

void TCopiaTabela::CopiaItens(TBarraProgresso* progresso) {
  TControllerDaExecucao controller;
  TVEN_TBPRITEDaoBDE& dao = controller.Dao();
  dao.BuscaValores({QStringLiteral("Codigo da Tabela")}, {FCodigoOrigem}, true);
  TDadosMemoria& dados = *dao.cdsTabela;
  if (progresso) progresso->DefineMaximo(dados.QuantidadeRegistros());

  TCampo& item = dados.CampoPorNome(QStringLiteral("Codigo_do_Item"));
  TCampo& tipo = dados.CampoPorNome(QStringLiteral("Tipo_do_Item"));
  TCampo& descricao = dados.CampoPorNome(QStringLiteral("Descricao_do_Item"));
  TCampo& unidade = dados.CampoPorNome(QStringLiteral("Unidade_Fiscal"));
  TCampo& preco = dados.CampoPorNome(QStringLiteral("Preco_Unitario"));
  TCampo& data = dados.CampoPorNome(QStringLiteral("Data_Ultimo_Reajuste"));
  TCampo& taxa = dados.CampoPorNome(QStringLiteral("Taxa_Ultimo_Reajuste"));
  TCampo& promocao = dados.CampoPorNome(QStringLiteral("Em_Promocao"));
  TCampo& base = dados.CampoPorNome(QStringLiteral("Valor_Base"));

  auto registro = std::make_unique<TVEN_TBPRITE>();
  registro->SetCodigo_da_Tabela(FCodigoNovo);
  int numero = 0;
  for (dados.Primeiro(); !dados.Fim(); dados.Proximo()) {
    registro->SetCodigo_do_Item(item.ComoTexto());
    registro->SetTipo_do_Item(tipo.ComoTexto());
    registro->SetDescricao_do_Item(descricao.ComoTexto());
    registro->SetUnidade_Fiscal(unidade.ComoTexto());
    registro->SetPreco_Unitario(preco.ComoMoeda());
    registro->SetData_Ultimo_Reajuste(data.ComoDataHora());
    registro->SetTaxa_Ultimo_Reajuste(taxa.ComoMoeda());
    registro->SetEm_Promocao(promocao.ComoTexto());
    registro->SetValor_Base(base.ComoMoeda());
    if (!dao.Inserir(*registro)) Falha(MotivoFalhaItem(dao, item.ComoTexto(), QStringLiteral("copiado")));
    ++FCopiados;
    if (progresso) progresso->DefinePosicao(++numero);
  }
}

void TCopiaTabela::RemoveCabecalhoDaLista() {
  TDadosMemoria& lista = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  TPosicaoLista posicao(lista);
  if (lista.Localiza(QStringLiteral("Codigo_da_Tabela"), FCodigoNovo)) lista.Exclui();
}
