#pragma once
#include <QString>

// Column kinds that the persistence framework sees; any other declared type is Outro
// and stays invisible to it.
enum class TTipoColuna : char { Texto = 'S', Inteiro = 'I', Float = 'F', Data = 'D', Outro = '?' };

// One column of a statement's result, known as soon as the statement is open, also
// when it returned no rows.
struct TCampoConsulta {
  QString Nome;           // "Codigo da Tabela"
  QString TipoDeclarado;  // "VARCHAR(5)"; empty for an expression (MAX(...))
  TTipoColuna Tipo = TTipoColuna::Outro;
  int Tamanho = 0;  // VARCHAR(n) -> n; 0 for the other kinds

  bool Visivel() const { return Tipo != TTipoColuna::Outro; }
  QChar Letra() const { return QChar::fromLatin1(static_cast<char>(Tipo)); }

  // Kind and size from a declared type: VARCHAR/CHAR/CHARACTER/TEXT/MEMO (S),
  // SMALLINT/INTEGER/INT/BIGINT (I), NUMERIC/DECIMAL/FLOAT/DOUBLE/REAL/MONEY (F), DATE/TIMESTAMP (D).
  static TCampoConsulta DeTipoDeclarado(const QString& nome, const QString& tipoDeclarado);
};
