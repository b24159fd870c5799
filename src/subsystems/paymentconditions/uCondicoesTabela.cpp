/*
 * Numbers, inserts and deletes the payment conditions of a price table through the data access
 * object passed in. Insere keeps retrying the insert with a fresh number from ProximaSequencia
 * while the store reports a duplicate key. Exclui deletes by the table code and sequence pair kept
 * in Chave.
 */
#include "uCondicoesTabela.h"

#include "uColunas.h"
#include "uDadosMemoria.h"
#include "uDaoBDE.h"
#include "uEBancoDados.h"
#include "uETabPrecos.h"

namespace {

// The key of a condition row is the table code, then the sequence, and Exclui passes its two
// values in this order.
const QStringList Chave{Col::TBPRCPG::Codigo_da_Tabela.Coluna(), Col::TBPRCPG::Sequencia.Coluna()};

}  // namespace

int TCondicoesTabela::ProximaSequencia(TDaoBDE& condicoes) {
  const QVariant maximo = condicoes.GetMax(Col::TBPRCPG::Sequencia.Coluna(), {}, {});
  return maximo.isNull() ? 1 : maximo.toInt() + 1;
}

bool TCondicoesTabela::Insere(TDaoBDE& condicoes) {
  TCampo& sequencia = condicoes.cdsTabela->CampoPorNome(Col::TBPRCPG::Sequencia.Campo());
  // Each refused attempt writes a new number into the row's Sequencia field before the next
  // Inserir. With TentativasDeNumero at 20, the twentieth refusal falls out of the loop to the
  // raise.
  for (int tentativa = 0; tentativa < TentativasDeNumero; ++tentativa) {
    try {
      return condicoes.Inserir();
    } catch (const EChaveDuplicada&) {
      sequencia.DefineInteiro(ProximaSequencia(condicoes));
    }
  }
  throw ETabPrecos(
      QStringLiteral("A condição não foi incluída: outros usuários incluíram condições ao mesmo "
                     "tempo e nenhum número ficou livre. Tente salvar de novo."));
}

void TCondicoesTabela::Exclui(TDaoBDE& condicoes, const QString& codigoTabela, int sequencia) {
  if (!condicoes.Excluir(Chave, {codigoTabela, sequencia}))
    throw ETabPrecos(QStringLiteral("Condição %1 da tabela %2 não excluída; nada foi apagado.")
                         .arg(sequencia)
                         .arg(codigoTabela));
}
