/*
 * Undoes a recorded run of the program from its journal of before and after row images. Executa
 * reads the run's history row through Descreve and refuses a run that was already undone. Inside
 * one TTransacao, Conflitos looks for rows changed since the run; only when there are none does it
 * record a new run, let Restaura put the before images back, link the two runs in the history, and
 * confirm. Every check comes before the first write, so a refusal writes nothing.
 */
#include "uDesfazExecucao.h"

#include "uConsulta.h"
#include "uInterfacePersistencia.h"
#include "uJornal.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

// The key of each row found by `sql` (its columns are the table's key), as a person reads it.
void LeChaves(const QString& sql, int numero, TTabelas tabela, QStringList& linhas) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << sql;
  consulta.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(numero);
  for (consulta.Open(); !consulta.Eof(); consulta.Next()) {
    QStringList chave;
    // Every key column is read as text; a key of "00001" and 3 gives the table's row name followed
    // by "00001 / 3".
    for (int i = 0; i < consulta.FieldCount(); ++i) chave << consulta.Texto(i);
    linhas << TJornal::NomeDasLinhas(tabela) + QStringLiteral(" ") + chave.join(QStringLiteral(" / "));
  }
  consulta.Close();
}

}  // namespace

// A missing history row raises ETabPrecos; a NULL "Desfeita Por" comes back as 0, which Executa
// reads as not yet undone.
QString TDesfazExecucao::Descreve(int& desfeitaPor, QString& tabela, QString& parceiro) const {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << QStringLiteral(
                      "select \"Descricao\", \"Desfeita Por\", \"Codigo da Tabela\", \"Parceiro\" from ") +
                      TJornal::Execucoes() + QStringLiteral(" where \"Numero\" = :pNumero");
  consulta.ParamByName(QStringLiteral("pNumero")).DefineInteiro(FNumero);
  consulta.Open();
  if (consulta.Eof()) throw ETabPrecos(QStringLiteral("A execução %1 não está no histórico.").arg(FNumero));
  const QString descricao = consulta.Texto(0);
  desfeitaPor = consulta.Nulo(1) ? 0 : static_cast<int>(consulta.Inteiro(1));
  tabela = consulta.Texto(2);
  parceiro = consulta.Texto(3);
  consulta.Close();
  return descricao;
}

QStringList TDesfazExecucao::Conflitos() const {
  QStringList linhas;
  // Both queries are run for every journaled table, so the list can mix rows of several tables.
  for (TTabelas t : TJornal::Tabelas()) {
    const QString imagens = TJornal::Imagens(t);
    // what the run wrote and is no longer there as it left it
    LeChaves(
        QStringLiteral("select %1 from %2 d where d.\"Execucao\" = :pExecucao and d.\"Imagem\" = %3 and not "
                       "exists (select 1 from %4 t where %5) order by %1")
            .arg(TJornal::ListaChave(t, QStringLiteral("d")), imagens, TJornal::Imagem(TJornal::Depois),
                 ReferenciaTabela(t), TJornal::MesmaLinha(t, QStringLiteral("t"), QStringLiteral("d"))),
        FNumero, t, linhas);
    // what the run deleted and is there again
    LeChaves(QStringLiteral(
                 "select %1 from %2 a where a.\"Execucao\" = :pExecucao and a.\"Imagem\" = %3 and not "
                 "exists (select 1 from %2 d where d.\"Execucao\" = a.\"Execucao\" and d.\"Imagem\" = %4 "
                 "and %5) and exists (select 1 from %6 t where %7) order by %1")
                 .arg(TJornal::ListaChave(t, QStringLiteral("a")), imagens, TJornal::Imagem(TJornal::Antes),
                      TJornal::Imagem(TJornal::Depois),
                      TJornal::MesmaChave(t, QStringLiteral("d"), QStringLiteral("a")), ReferenciaTabela(t),
                      TJornal::MesmaChave(t, QStringLiteral("t"), QStringLiteral("a"))),
             FNumero, t, linhas);
  }
  return linhas;
}

void TDesfazExecucao::Restaura(int desfazer) const {
  for (TTabelas t : TJornal::Tabelas()) {
    // Worked case: a row the run updated has both images, so the delete removes its current form
    // and the insert restores the old one. A row the run inserted has only an after image and is
    // just deleted; a row it deleted has only a before image and is just reinserted.
    const QString imagens = TJornal::Imagens(t), colunas = TJornal::ListaColunas(t);
    // the undo's own images: the run's, swapped
    TJornal::Executa(
        QStringLiteral(
            "insert into %1 (\"Execucao\", \"Imagem\", %2) select :pOutra, case when \"Imagem\" = %3 "
            "then %4 else %3 end, %2 from %1 where \"Execucao\" = :pExecucao")
            .arg(imagens, colunas, TJornal::Imagem(TJornal::Antes), TJornal::Imagem(TJornal::Depois)),
        {{"pExecucao", FNumero}, {"pOutra", desfazer}});
    TJornal::Executa(
        QStringLiteral(
            "delete from %1 where exists (select 1 from %2 d where d.\"Execucao\" = :pExecucao and "
            "d.\"Imagem\" = %3 and %4)")
            .arg(ReferenciaTabela(t), imagens, TJornal::Imagem(TJornal::Depois),
                 TJornal::MesmaChave(t, QStringLiteral("d"), NomeBase(t))),
        {{"pExecucao", FNumero}});
    TJornal::Executa(
        QStringLiteral(
            "insert into %1 (%2) select %2 from %3 where \"Execucao\" = :pExecucao and \"Imagem\" = %4")
            .arg(ReferenciaTabela(t), colunas, imagens, TJornal::Imagem(TJornal::Antes)),
        {{"pExecucao", FNumero}});
  }
}

int TDesfazExecucao::Executa() {
  int desfeitaPor = 0;
  QString tabela, parceiro;
  const QString descricao = Descreve(desfeitaPor, tabela, parceiro);
  if (desfeitaPor)
    throw ETabPrecos(
        QStringLiteral("A execução %1 já foi desfeita (execução %2).").arg(FNumero).arg(desfeitaPor));
  // The transaction is opened before the conflict check, so the check and the writes that follow
  // run within the same transaction.
  TTransacao transacao;
  const QStringList conflitos = Conflitos();
  if (!conflitos.isEmpty()) {
    QString mensagem = QStringLiteral(
                           "A execução %1 não foi desfeita: %2 linha(s) foram alteradas depois dela; "
                           "nada foi restaurado.")
                           .arg(FNumero)
                           .arg(conflitos.size());
    // The message counts every conflicting row, but only the first ConflitosListados keys travel
    // with the exception.
    throw EConflitoDesfazer(mensagem, conflitos.mid(0, ConflitosListados));
  }
  const int numero = TRegistroExecucao::ProximoNumero();
  TRegistroExecucao::GravaExecucao(
      numero,
      {QStringLiteral("Desfazer"), QStringLiteral("Desfeita a execução %1: %2").arg(FNumero).arg(descricao),
       tabela, parceiro, QStringLiteral("execução %1").arg(FNumero)});
  // Restaura receives the new run's number so that the swapped images are filed under it.
  Restaura(numero);
  // the run marked as undone by this one, and this one as its undo, of as many rows
  const std::initializer_list<std::pair<const char*, int>> numeros{{"pExecucao", FNumero},
                                                                   {"pOutra", numero}};
  TJornal::Executa(QStringLiteral("update %1 set \"Desfeita Por\" = :pOutra where \"Numero\" = :pExecucao")
                       .arg(TJornal::Execucoes()),
                   numeros);
  // The undo's "Linhas" is copied from the undone run's row, so both runs report the same count.
  TJornal::Executa(
      QStringLiteral("update %1 set \"Desfaz\" = :pExecucao, \"Linhas\" = (select \"Linhas\" from %1 r "
                     "where r.\"Numero\" = :pExecucao) where \"Numero\" = :pOutra")
          .arg(TJornal::Execucoes()),
      numeros);
  // Nothing is confirmed until every step above has run; a throw at any point leaves the
  // transaction unconfirmed.
  transacao.Confirma();
  return numero;
}
