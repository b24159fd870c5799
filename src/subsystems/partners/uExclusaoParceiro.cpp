/*
 * Removes a partner from a price table. In one transaction the partner's items and then its
 * attachment are deleted by the kind's attachment key, journalled and committed. A refused delete
 * throws EExclusaoParceiro. A store error is logged with its detail and thrown again as
 * EExclusaoParceiro with the same "not deleted" prefix.
 */
#include "uExclusaoParceiro.h"

#include "uDaoBDE.h"
#include "uEBancoDados.h"
#include "uRegistroExecucao.h"
#include "uTipoParceiro.h"
#include "uTransacao.h"

namespace {

QString NaoExcluido(const QString& codigoTabela, const QString& codigo) {
  return QStringLiteral("%1 da tabela %2 não excluído").arg(codigo, codigoTabela);
}

void ExcluiNaTransacao(const TTipoParceiro& tipo, const QString& codigoTabela, const QString& codigo) {
  TGuardaReferencia itens(tipo.Itens);  // made for the removal, freed after it
  // The attachments DAO is used when it already exists and created otherwise.
  TDaoBDE& vinculos = tipo.Vinculos.Dao() ? *tipo.Vinculos.Dao() : tipo.Vinculos.Cria();
  TTransacao transacao;
  TRegistroExecucao jornal(
      {QStringLiteral("Exclusão"),
       QStringLiteral("Exclusão do %1 %2 da tabela %3")
           .arg(tipo.RotuloCodigo.toLower(), codigo, codigoTabela),
       codigoTabela,
       tipo.RotuloCodigo + u' ' + codigo,
       {}},
      {{tipo.TabelaVinculos, {codigoTabela, codigo}}, {tipo.TabelaItens, {codigoTabela, codigo}}});
  const QStringList chave = tipo.ChaveVinculo;
  // One key serves both deletes. A refusal by either throws before the commit, and the
  // short-circuit skips the attachment delete once the items delete fails.
  if (!itens.Usa().Excluir(chave, {codigoTabela, codigo}) || !vinculos.Excluir(chave, {codigoTabela, codigo}))
    throw EExclusaoParceiro(NaoExcluido(codigoTabela, codigo) +
                            QStringLiteral(": o banco de dados recusou a exclusão; nada foi apagado."));
  jornal.Conclui();
  transacao.Confirma();
}

}  // namespace

void TExclusaoParceiro::Executa(const TTipoParceiro& tipo, const QString& codigoTabela,
                                const QString& codigo) {
  try {
    ExcluiNaTransacao(tipo, codigoTabela, codigo);
  } catch (const EBancoDados& e) {
    const QString mensagem = NaoExcluido(codigoTabela, codigo) + QStringLiteral(": ") + e.Mensagem();
    EBancoDados::RegistraDetalhe(e, mensagem);
    throw EExclusaoParceiro(mensagem);
  }
}
