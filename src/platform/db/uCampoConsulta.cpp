#include "uCampoConsulta.h"

#include <QRegularExpression>

namespace {

TTipoCampo TipoDoNome(const QString& nome) {
  static const QStringList textos = {QStringLiteral("VARCHAR"),   QStringLiteral("CHAR"),
                                     QStringLiteral("CHARACTER"), QStringLiteral("TEXT"),
                                     QStringLiteral("MEMO"),      QStringLiteral("CHARACTER VARYING")};
  static const QStringList inteiros = {QStringLiteral("SMALLINT"), QStringLiteral("INTEGER"),
                                       QStringLiteral("INT"), QStringLiteral("BIGINT")};
  static const QStringList numeros = {
      QStringLiteral("NUMERIC"), QStringLiteral("DECIMAL"),          QStringLiteral("FLOAT"),
      QStringLiteral("DOUBLE"),  QStringLiteral("DOUBLE PRECISION"), QStringLiteral("REAL"),
      QStringLiteral("MONEY")};
  if (textos.contains(nome)) return TTipoCampo::Texto;
  if (inteiros.contains(nome)) return TTipoCampo::Inteiro;
  if (numeros.contains(nome)) return TTipoCampo::Float;
  if (nome == u"DATE") return TTipoCampo::Data;
  return TTipoCampo::Outro;
}

}  // namespace

TCampoConsulta TCampoConsulta::DeTipoDeclarado(const QString& nome, const QString& tipoDeclarado) {
  static const QRegularExpression forma(
      QStringLiteral(R"(^\s*([A-Za-z][A-Za-z ]*?)\s*(?:\(\s*(\d+)\s*(?:,\s*\d+\s*)?\))?\s*$)"));
  TCampoConsulta campo{nome, tipoDeclarado, TTipoCampo::Outro, 0};
  const QRegularExpressionMatch m = forma.match(tipoDeclarado);
  if (!m.hasMatch()) return campo;
  campo.Tipo = TipoDoNome(m.captured(1).toUpper().simplified());
  if (campo.Tipo == TTipoCampo::Texto) campo.Tamanho = m.captured(2).toInt();
  return campo;
}
