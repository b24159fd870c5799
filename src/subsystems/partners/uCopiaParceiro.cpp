#include "uCopiaParceiro.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "uColunas.h"
#include "uControlesSuspensos.h"
#include "uCopiaLinha.h"
#include "uFalhaItem.h"
#include "uGuardaController.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uTipoParceiro.h"
#include "uTransacao.h"

namespace {

// The item codes the partner's list holds already, sorted: read once, so that keeping the
// partner's items costs one search in memory per table item instead of a read from the store.
std::vector<std::string> ItensDoParceiro(TDaoBDE& dao, const QStringList& chave,
                                         const QVariantList& valores) {
  dao.BuscaValores(chave, valores, true);
  std::vector<std::string> codigos;
  const TDadosMemoria& dados = *dao.cdsTabela;
  const TCampo* campo = dados.ProcuraCampo(Col::TBPRITE::Codigo_do_Item.Campo());
  if (!campo) return codigos;
  codigos.reserve(static_cast<std::size_t>(dados.QuantidadeRegistros()));
  for (int i = 0; i < dados.QuantidadeRegistros(); ++i)
    codigos.emplace_back(campo->BytesNa(dados.LinhaFisica(i)));
  std::sort(codigos.begin(), codigos.end());
  return codigos;
}

bool Contem(const std::vector<std::string>& codigos, std::string_view codigo) {
  const auto achado = std::lower_bound(codigos.begin(), codigos.end(), codigo,
                                       [](const std::string& a, std::string_view b) { return a < b; });
  return achado != codigos.end() && *achado == codigo;
}

}  // namespace

TCopiaParceiro::TCopiaParceiro(const TTipoParceiro& tipo, QString codigoTabela, QString codigoParceiro,
                               bool sobrescreve)
    : FTipo(tipo),
      FCodigoTabela(std::move(codigoTabela)),
      FCodigoParceiro(std::move(codigoParceiro)),
      FSobrescreve(sobrescreve) {}

bool TCopiaParceiro::Executa(TBarraProgresso* progresso) {
  // the run's own controllers, freed however it ends
  TGuardaController<TVEN_TBPRITEController> tabela(ControllerTBPRITE);
  TGuardaReferencia itens(FTipo.Itens);
  const QString parceiro = FTipo.RotuloCodigo.toLower();
  try {
    tabela.Usa();
    itens.Usa();
    TTransacao::ComReinicio([&] {
      FCopiados = 0;
      ExecutaNaTransacao(progresso);
    });
    return true;
  } catch (const std::exception& e) {
    FCopiados = 0;
    EscreveErroLog(
        QStringLiteral("Cópia da tabela %1 para o %2 %3 desfeita, a lista do %2 ficou como estava: ")
                .arg(FCodigoTabela, parceiro, FCodigoParceiro) +
            QString::fromUtf8(e.what()),
        e);
  }
  return false;
}

void TCopiaParceiro::ExecutaNaTransacao(TBarraProgresso* progresso) {
  TVEN_TBPRITEDaoBDE& origem = *ControllerTBPRITE->daoTBPRITE;
  TDaoBDE& destino = *FTipo.Itens.Dao();
  const QStringList lista = FTipo.ChaveItens.first(2);
  const QVariantList chave{FCodigoTabela, FCodigoParceiro};

  TTransacao transacao;
  origem.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Coluna()}, {FCodigoTabela}, true);
  TDadosMemoria& dados = *origem.cdsTabela;
  TControlesSuspensos quietos(dados);
  if (progresso) progresso->DefineMaximo(dados.QuantidadeRegistros());

  std::vector<std::string> presentes;
  if (FSobrescreve) {
    if (!destino.Excluir(lista, chave))
      throw std::runtime_error(
          QStringLiteral("os itens antigos da lista não puderam ser excluídos").toStdString());
  } else {
    presentes = ItensDoParceiro(destino, lista, chave);
  }

  std::unique_ptr<TClasseBase> registro = FTipo.NovoItem();
  // every column of the table item that the partner's items have, but the keys of the list
  const TCopiaLinha copia(dados, registro->Classe(),
                          {Col::TBPRITE::Codigo_da_Tabela.Campo(), FTipo.CampoCodigo});
  registro->GravaPropriedade(Col::TBPRITE::Codigo_da_Tabela.Campo(), FCodigoTabela);
  registro->GravaPropriedade(FTipo.CampoCodigo, FCodigoParceiro);
  // a table without items may come without fields: nothing to walk
  const TCampo* item = dados.ProcuraCampo(Col::TBPRITE::Codigo_do_Item.Campo());
  const bool porBytes = item && item->Tipo() == TTipoCampo::Texto && !item->Pesquisa();
  int numero = 0;
  for (dados.Primeiro(); item && !dados.Fim(); dados.Proximo()) {
    const bool jaTem = !FSobrescreve && (porBytes ? Contem(presentes, item->BytesNa(dados.LinhaFisicaAtual()))
                                                  : Contem(presentes, item->ComoTexto().toStdString()));
    if (!jaTem) {
      copia.Copia(*registro);
      if (!destino.Inserir(*registro))
        throw std::runtime_error(
            MotivoFalhaItem(destino, item->ComoTexto(), QStringLiteral("copiado")).toStdString());
      ++FCopiados;
    }
    if (progresso) progresso->DefinePosicao(++numero);
  }
  transacao.Confirma();
}
