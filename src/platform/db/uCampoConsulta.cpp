/*
 * Turns a column's declared SQL type text into a column kind and, for text kinds, a size.
 * DeTipoDeclarado splits the text into a name and optional arguments, normalises the name, and
 * TipoDoNome looks it up in fixed lists.
 */
#include "uCampoConsulta.h"

#include <QRegularExpression>

namespace {

TTipoColuna TipoDoNome(const QString& nome) {
  static const QStringList textos = {QStringLiteral("VARCHAR"),   QStringLiteral("CHAR"),
                                     QStringLiteral("CHARACTER"), QStringLiteral("TEXT"),
                                     QStringLiteral("MEMO"),      QStringLiteral("CHARACTER VARYING")};
  static const QStringList inteiros = {QStringLiteral("SMALLINT"), QStringLiteral("INTEGER"),
                                       QStringLiteral("INT"), QStringLiteral("BIGINT")};
  static const QStringList numeros = {
      QStringLiteral("NUMERIC"), QStringLiteral("DECIMAL"),          QStringLiteral("FLOAT"),
      QStringLiteral("DOUBLE"),  QStringLiteral("DOUBLE PRECISION"), QStringLiteral("REAL"),
      QStringLiteral("MONEY")};
  if (textos.contains(nome)) return TTipoColuna::Texto;
  if (inteiros.contains(nome)) return TTipoColuna::Inteiro;
  if (numeros.contains(nome)) return TTipoColuna::Float;
  if (nome == u"DATE" || nome == u"TIMESTAMP") return TTipoColuna::Data;
  return TTipoColuna::Outro;
}

}  // namespace

TCampoConsulta TCampoConsulta::DeTipoDeclarado(const QString& nome, const QString& tipoDeclarado) {
  // Only the first argument is captured: "NUMERIC(15,4)" gives name "NUMERIC" and 15. An empty
  // type (an expression) has no leading letter, so it fails to match and stays Outro with size 0.
  static const QRegularExpression forma(
      QStringLiteral(R"(^\s*([A-Za-z][A-Za-z ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)"));
  TCampoConsulta campo{nome, tipoDeclarado, TTipoColuna::Outro, 0};
  const QRegularExpressionMatch m = forma.match(tipoDeclarado);
  if (!m.hasMatch()) return campo;
  // Upper-casing and simplified() fold "character   varying" into "CHARACTER VARYING", which is in
  // the text list.
  campo.Tipo = TipoDoNome(m.captured(1).toUpper().simplified());
  // "VARCHAR(5)" gives 5. A bare "TEXT" has no captured number and toInt yields 0.
  if (campo.Tipo == TTipoColuna::Texto) campo.Tamanho = m.captured(2).toInt();
  return campo;
}
