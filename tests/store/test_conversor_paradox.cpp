#include <gtest/gtest.h>

#include "uConversorParadox.h"

namespace {

using T = TTipoColunaBase;
using P = TTipoParadox;

// One value of a Paradox field into one store column: what is stored (nullopt: NULL), and whether it
// changed on the way or cannot be stored at all.
struct TCaso {
  const char* Nome;
  TValorParadox Valor;
  P Origem;
  T Destino;
  int Tamanho;
  std::optional<QString> Esperado;
  const char* Alteracao;  // part of the reason; "" when unchanged
  const char* Recusa;     // part of the reason; "" when stored
};

TEST(ConversorParadox, CadaTipoParaCadaColuna) {
  const TCaso casos[] = {
      {"nulo é nulo", std::monostate(), P::Longo, T::Inteiro, 0, std::nullopt, "", ""},
      {"texto", QStringLiteral("Ação"), P::Alfa, T::Texto, 10, QStringLiteral("Ação"), "", ""},
      {"texto vazio é nulo", QString(), P::Alfa, T::Texto, 10, std::nullopt, "", ""},
      {"texto longo demais", QStringLiteral("ABCDEF"), P::Memo, T::Texto, 5, std::nullopt, "",
       "texto de 6 caracteres numa coluna de 5"},
      {"inteiro zero é nulo", std::int64_t{0}, P::Curto, T::Pequeno, 0, std::nullopt, "", ""},
      {"inteiro", std::int64_t{-12}, P::Longo, T::Inteiro, 0, QStringLiteral("-12"), "", ""},
      {"pequeno que não cabe", std::int64_t{40000}, P::Longo, T::Pequeno, 0, std::nullopt, "",
       "o número 40000 não cabe"},
      {"inteiro de texto", QStringLiteral(" 7 "), P::Alfa, T::Inteiro, 0, QStringLiteral("7"),
       "convertido de alfa para inteiro", ""},
      {"texto que não é inteiro", QStringLiteral("7a"), P::Alfa, T::Inteiro, 0, std::nullopt, "",
       "não é um número inteiro"},
      {"inteiro de número sem fração", 3.0, P::Numero, T::Inteiro, 0, QStringLiteral("3"),
       "convertido de número para inteiro", ""},
      {"número com fração para inteiro", 3.5, P::Numero, T::Inteiro, 0, std::nullopt, "",
       "não é um número inteiro"},
      {"moeda exata", 12.34, P::Moeda, T::Valor, 0, QStringLiteral("12.34"), "", ""},
      {"moeda zero fica zero", 0.0, P::Moeda, T::Valor, 0, QStringLiteral("0"), "", ""},
      {"moeda arredondada", 1.23456, P::Numero, T::Valor, 0, QStringLiteral("1.2346"),
       "arredondado a 4 casas decimais", ""},
      {"moeda que não cabe", 1e300, P::Numero, T::Valor, 0, std::nullopt, "", "não cabe"},
      {"bcd exato", TDecimalParadox{true, QStringLiteral("123456"), 2}, P::Bcd, T::Valor, 0,
       QStringLiteral("-1234.56"), "", ""},
      {"valor de texto com vírgula", QStringLiteral("12,50"), P::Alfa, T::Valor, 0, QStringLiteral("12.5"),
       "convertido de alfa para valor", ""},
      {"texto que não é valor", QStringLiteral("1.234,56"), P::Alfa, T::Valor, 0, std::nullopt, "",
       "não é um valor"},
      {"data", QDate(2024, 3, 15), P::Data, T::DataHora, 0, QStringLiteral("2024-03-15 00:00:00"), "", ""},
      {"data vazia da base é nula", QDate(1899, 12, 30), P::Data, T::DataHora, 0, std::nullopt, "", ""},
      {"data e hora sem milissegundos", QDateTime(QDate(2024, 3, 15), QTime(10, 11, 12), Qt::UTC),
       P::DataHora, T::DataHora, 0, QStringLiteral("2024-03-15 10:11:12"), "", ""},
      {"milissegundos descartados", QDateTime(QDate(2024, 3, 15), QTime(10, 11, 12, 345), Qt::UTC),
       P::DataHora, T::DataHora, 0, QStringLiteral("2024-03-15 10:11:12"), "milissegundos descartados", ""},
      {"lógico para texto", true, P::Logico, T::Texto, 1, QStringLiteral("S"),
       "convertido de lógico para texto", ""},
      {"número para texto", 123.0, P::Numero, T::Texto, 10, QStringLiteral("123"),
       "convertido de número para texto", ""},
      {"hora para data", QTime(10, 0), P::Hora, T::DataHora, 0, std::nullopt, "",
       "não vai para uma coluna de datas"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const TCampoParadox origem{QStringLiteral("c"), c.Origem, 0, 0};
    const TColunaBase destino{"c", c.Destino, c.Tamanho};
    const TValorConvertido v = TConversorParadox::Converte(c.Valor, origem, destino);
    EXPECT_EQ(v.Valor, c.Esperado);
    EXPECT_EQ(v.Alteracao.isEmpty(), *c.Alteracao == 0) << v.Alteracao.toStdString();
    EXPECT_TRUE(v.Alteracao.contains(QString::fromUtf8(c.Alteracao))) << v.Alteracao.toStdString();
    EXPECT_EQ(v.Recusa.isEmpty(), *c.Recusa == 0) << v.Recusa.toStdString();
    EXPECT_TRUE(v.Recusa.contains(QString::fromUtf8(c.Recusa))) << v.Recusa.toStdString();
  }
}

}  // namespace
