#include "uNovosItens.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uCodigosPresentes.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEBancoDados.h"
#include "uFalhaItem.h"
#include "uGuardaController.h"
#include "uModelos.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

// Reads the site record and frees the system-table controller at once.
std::unique_ptr<TClasseBase> LeSistema() {
  TGuardaController<TCAD_SYSTABLEController> sistema(ControllerSYSTABLE);
  return sistema.Toma().daoSYSTABLE->BuscaValor({}, {});
}

// TNovosItens::ItemQualifica over the stored UTF-8 bytes, without a text per stock item: a first
// byte above ASCII is no 'P' or 'T' either.
bool QualificaBytes(std::string_view tipo, std::string_view inativo, bool restrita) {
  if (restrita && tipo != "T") return false;
  if (tipo.empty() || (tipo.front() != 'P' && tipo.front() != 'T')) return false;
  return inativo != "S";
}

bool TemBytes(const TCampo& campo) { return campo.Tipo() == TTipoCampo::Texto && !campo.Pesquisa(); }

// The store's account of a failure that ended the run, under the run's name; its detail goes
// to the technical log.
ENovosItens FalhaDoBanco(const QString& codigoTabela, const EBancoDados& erro) {
  const QString mensagem =
      QStringLiteral("Novos itens da tabela %1 não incluídos: %2").arg(codigoTabela, erro.Mensagem());
  EBancoDados::RegistraDetalhe(erro, mensagem);
  return ENovosItens(mensagem);
}

// The run's transaction: the table's items read afresh, the missing ones inserted.
int IncluiNaTransacao(TDaoBDE& dao, const QString& codigoTabela, const TDadosMemoria& estoque, bool restrita,
                      TBarraProgresso* progresso) {
  TTransacao transacao;
  TRegistroExecucao jornal({QStringLiteral("Novos Itens"),
                            QStringLiteral("Novos itens na tabela %1").arg(codigoTabela),
                            codigoTabela,
                            {},
                            restrita ? QStringLiteral("só itens do tipo T") : QString()},
                           {{ttbVEN_TBPRITE, {codigoTabela}}});
  const TCodigosPresentes presentes(dao, {Col::TBPRITE::Codigo_da_Tabela.Coluna()}, {codigoTabela});

  // An empty stock register has no fields yet: nothing to walk.
  const TCampo* codigo = estoque.ProcuraCampo(Col::TBPRITE::Codigo_do_Item.Campo());
  const TCampo* descricao = estoque.ProcuraCampo(Col::TBPRITE::Descricao_do_Item.Campo());
  const TCampo* unidade = estoque.ProcuraCampo(Col::TBPRITE::Unidade_Fiscal.Campo());
  const TCampo* tipo = estoque.ProcuraCampo(Col::TBPRITE::Tipo_do_Item.Campo());
  const TCampo* inativo = estoque.ProcuraCampo(Col::ITENS::Inativo.Campo());
  const int total = codigo && descricao && unidade && tipo && inativo ? estoque.QuantidadeRegistros() : 0;

  const bool porBytes = total > 0 && TemBytes(*tipo) && TemBytes(*inativo);
  // the new rows' texts go from the stock rows' bytes to the store
  std::optional<TTextosDaLinha> textos;
  if (porBytes && TemBytes(*codigo) && TemBytes(*descricao) && TemBytes(*unidade))
    textos.emplace(estoque, TVEN_TBPRITE::ClasseEstatica(),
                   QStringList{Col::TBPRITE::Codigo_do_Item.Campo(), Col::TBPRITE::Descricao_do_Item.Campo(),
                               Col::TBPRITE::Unidade_Fiscal.Campo(), Col::TBPRITE::Tipo_do_Item.Campo()});
  int incluidos = 0;
  TVEN_TBPRITE novo;
  for (int i = 0; i < total; ++i) {
    const int linha = estoque.LinhaFisica(i);
    const bool qualifica =
        porBytes ? QualificaBytes(tipo->BytesNa(linha), inativo->BytesNa(linha), restrita)
                 : TNovosItens::ItemQualifica(tipo->TextoNa(linha), inativo->TextoNa(linha), restrita);
    // a stock item's code is its key: the walk meets each code once, so only the table's own
    // codes need looking up
    if (qualifica && !presentes.Contem(codigo->BytesNa(linha))) {
      novo = TVEN_TBPRITE();
      novo.SetCodigo_da_Tabela(codigoTabela);
      if (textos) {
        textos->DefineLinha(linha);
      } else {
        novo.SetCodigo_do_Item(codigo->TextoNa(linha));
        novo.SetDescricao_do_Item(descricao->TextoNa(linha));
        novo.SetUnidade_Fiscal(unidade->TextoNa(linha));
        novo.SetTipo_do_Item(tipo->TextoNa(linha));
      }
      if (!(textos ? dao.Inserir(novo, *textos) : dao.Inserir(novo)))
        throw ENovosItens(
            QStringLiteral("Novos itens da tabela %1 não incluídos: %2; nenhum item foi incluído.")
                .arg(codigoTabela, MotivoFalhaItem(dao, codigo->TextoNa(linha), QStringLiteral("incluído"))));
      ++incluidos;
    }
    if (progresso) progresso->DefinePosicao(i + 1);
  }
  jornal.Conclui();
  transacao.Confirma();
  return incluidos;
}

}  // namespace

bool TNovosItens::InstalacaoRestrita(const QString& codigoCliente, const QString& codigoClienteConfeccao) {
  static const std::array<QString, 7> confeccoes = {"0185", "0195", "0196", "0200", "0222", "0204", "0171"};
  return std::find(confeccoes.begin(), confeccoes.end(), codigoClienteConfeccao) != confeccoes.end() ||
         codigoCliente == QLatin1String("0003");
}

bool TNovosItens::InstalacaoRestrita(const TCAD_SYSTABLE& sistema) {
  return InstalacaoRestrita(sistema.Codigo_do_Cliente(), sistema.Codigo_Cliente_Confeccao());
}

bool TNovosItens::ItemQualifica(const QString& tipoItem, const QString& inativo, bool restrita) {
  if (restrita && tipoItem != QLatin1String("T")) return false;
  if (tipoItem.isEmpty() || (tipoItem[0] != u'P' && tipoItem[0] != u'T')) return false;
  return inativo != QLatin1String("S");
}

int TNovosItens::Executa(const QString& codigoTabela, TBarraProgresso* progresso) {
  TGuardaController<TVEN_TBPRITEController> itens(ControllerTBPRITE);  // the run's own, freed however it ends
  itens.Toma();
  if (!ControllerITENS) throw ENovosItens(QStringLiteral("Os itens de estoque não foram carregados."));
  const TDadosMemoria& estoque = *ControllerITENS->daoITENS->cdsTabela;
  if (progresso) progresso->DefineMaximo(estoque.QuantidadeRegistros());

  const std::unique_ptr<TClasseBase> sistema = LeSistema();
  const auto* systable = dynamic_cast<const TCAD_SYSTABLE*>(sistema.get());
  const bool restrita = systable && InstalacaoRestrita(*systable);

  TDaoBDE& dao = *ControllerTBPRITE->daoTBPRITE;
  int incluidos = 0;
  try {
    TTransacao::ComReinicio(
        [&] { incluidos = IncluiNaTransacao(dao, codigoTabela, estoque, restrita, progresso); });
  } catch (const ETransacaoDesfeita& e) {
    throw FalhaDoBanco(codigoTabela, e);
  } catch (const EConflitoAlteracao& e) {
    throw FalhaDoBanco(codigoTabela, e);
  }
  return incluidos;
}
