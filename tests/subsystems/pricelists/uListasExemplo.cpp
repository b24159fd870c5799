/*
 * Builds the sample price lists the pricelist tests use. Each public builder starts from the same
 * company header, table code and date given by Vazia, then fills Linhas. Rows are either generated
 * by crossing the name tables below or assembled one by one through Linha. Demonstracao yields
 * rows already grouped by brand and then family, with one brandless row at the end. DuasMarcas
 * gives a small unordered set with edge prices, and GrupoApos a group boundary after a chosen
 * number of rows.
 */
#include "uListasExemplo.h"

#include <QDate>
#include <array>

namespace {

// Shared header for every list: fixed company data, table "00001" and a fixed date, with no rows,
// so each builder starts from the same header.
TListaPrecos Vazia() {
  TListaPrecos lista;
  lista.Empresa.Nome = QStringLiteral("COMERCIAL EXEMPLO LTDA");
  lista.Empresa.RazaoSocial = QStringLiteral("COMERCIAL EXEMPLO DE CONFECCOES LTDA");
  lista.Empresa.Endereco = QStringLiteral("RUA DOS TECELOES, 250");
  lista.Empresa.Bairro = QStringLiteral("JARDIM DO TREVO");
  lista.Empresa.Cep = QStringLiteral("13054-700");
  lista.Empresa.Cidade = QStringLiteral("CAMPINAS");
  lista.Empresa.Uf = QStringLiteral("SP");
  lista.Empresa.Cnpj = QStringLiteral("12.345.678/0001-95");
  lista.Empresa.InscricaoEstadual = QStringLiteral("244.123.456.119");
  lista.Empresa.Telefone = QStringLiteral("(19) 3232-4500");
  lista.CodigoTabela = QStringLiteral("00001");
  lista.DescricaoTabela = QStringLiteral("TABELA VAREJO");
  lista.Data = TDataHora::DeQDate(QDate(2026, 12, 13));
  return lista;
}

// Demonstracao crosses these tables: 4 brands × 3 families × 9 rows gives 108 generated rows, with
// numero running from 1 to 108.
const std::array<std::pair<const char*, const char*>, 4> Marcas = {
    {{"01", "PRIMAVERA"}, {"02", "VERAO SUL"}, {"03", "URBANA JEANS"}, {"04", "KIDS FELIZ"}}};
const std::array<std::pair<const char*, const char*>, 3> Familias = {
    {{"01", "CAMISETAS"}, {"02", "CALCAS"}, {"03", "VESTIDOS"}}};
const std::array<const char*, 8> Pecas = {
    "CAMISETA BASICA GOLA CARECA", "CAMISETA POLO PIQUET",  "CALCA JEANS RETA", "CALCA SARJA SLIM",
    "VESTIDO MIDI ESTAMPADO",      "VESTIDO LONGO VISCOSE", "BERMUDA MOLETOM",  "REGATA CANELADA"};
const std::array<const char*, 5> Tamanhos = {"PP", "P", "M", "G", "GG"};

}  // namespace

// Every row built here has unit "PC". An empty marca or familia leaves both the code and the name
// of that grouping unset, which is how a brandless row is made. A given code yields the name
// "MARCA <code>" or "FAMILIA <code>".
TLinhaLista TListasExemplo::Linha(const QString& codigo, const QString& descricao, TMoeda preco,
                                  const QString& marca, const QString& familia) {
  TLinhaLista linha;
  linha.Codigo = codigo;
  linha.Descricao = descricao;
  linha.Unidade = QStringLiteral("PC");
  linha.Preco = preco;
  if (!marca.isEmpty()) {
    linha.CodigoMarca = marca;
    linha.Marca = QStringLiteral("MARCA ") + marca;
  }
  if (!familia.isEmpty()) {
    linha.CodigoFamilia = familia;
    linha.Familia = QStringLiteral("FAMILIA ") + familia;
  }
  return linha;
}

TListaPrecos TListasExemplo::Demonstracao() {
  TListaPrecos lista = Vazia();
  lista.Parceiro = QStringLiteral("Cliente 000123 - LOJAS BOA VISTA LTDA");
  int numero = 1;
  for (const auto& [codigoMarca, marca] : Marcas)
    for (const auto& [codigoFamilia, familia] : Familias)
      for (int i = 0; i < 9; ++i, ++numero) {
        TLinhaLista linha;
        // Codes step by 7 from 1007 and are zero-padded to six digits: numero 1 gives "001007",
        // and numero 108 gives "001756".
        linha.Codigo = QStringLiteral("%1").arg(numero * 7 + 1000, 6, 10, QLatin1Char('0'));
        // The piece cycles with numero mod 8 and the size with i mod 5, so numero 1 with i 0 gives
        // "CAMISETA POLO PIQUET PP".
        linha.Descricao = QStringLiteral("%1 %2").arg(QString::fromLatin1(Pecas[numero % Pecas.size()]),
                                                      QString::fromLatin1(Tamanhos[i % Tamanhos.size()]));
        // Within each group of nine, i = 3 and i = 7 are boxes.
        linha.Unidade = i % 4 == 3 ? QStringLiteral("CX") : QStringLiteral("PC");
        // numero * 137 % 25000 binds before the addition, so numero 1 gives (1990 + 137) * 100 =
        // 212700 as the raw value handed to DeBruto.
        linha.Preco = TMoeda::DeBruto((1990 + numero * 137 % 25000) * 100);
        // Every sixth row is a promotion, 18 of the 108.
        linha.Promocao = numero % 6 == 0;
        linha.CodigoMarca = QString::fromLatin1(codigoMarca);
        linha.Marca = QString::fromLatin1(marca);
        linha.CodigoFamilia = QString::fromLatin1(codigoFamilia);
        linha.Familia = QString::fromLatin1(familia);
        lista.Linhas.push_back(linha);
      }
  // Index 2 is the third generated row (numero 3, brand 01, family 01); index 4 gets the overlong
  // description.
  lista.Linhas[2].Preco = Reais("1234.50");
  lista.Linhas[4].Descricao = QStringLiteral(
      "CONJUNTO MOLETOM FLANELADO COM CAPUZ, BOLSO CANGURU E PUNHOS CANELADOS EM ALGODAO ORGANICO");
  // Pushed after the loops, so the brandless row is the last one of the list.
  TLinhaLista semMarca = Linha(QStringLiteral("009990"), QStringLiteral("SACOLA ECOLOGICA"), Reais("4.90"));
  semMarca.Unidade = QStringLiteral("UN");
  lista.Linhas.push_back(semMarca);
  return lista;
}

TListaPrecos TListasExemplo::DuasMarcas() {
  TListaPrecos lista = Vazia();
  // Listed out of code order, with prices of four decimals and at both extremes: two brands with
  // two families each, plus one brandless row.
  lista.Linhas = {
      Linha(QStringLiteral("000007"), QStringLiteral("SEM MARCA"), Reais("3.3333")),
      Linha(QStringLiteral("000004"), QStringLiteral("B F2"), Reais("0.01"), QStringLiteral("02"),
            QStringLiteral("02")),
      Linha(QStringLiteral("000002"), QStringLiteral("A F1 SEGUNDO"), Reais("10.0001"), QStringLiteral("01"),
            QStringLiteral("01")),
      Linha(QStringLiteral("000006"), QStringLiteral("B F1"), Reais("99999.99"), QStringLiteral("02"),
            QStringLiteral("01")),
      Linha(QStringLiteral("000001"), QStringLiteral("A F1"), Reais("1234.50"), QStringLiteral("01"),
            QStringLiteral("01")),
      Linha(QStringLiteral("000003"), QStringLiteral("A F2"), Reais("0.10"), QStringLiteral("01"),
            QStringLiteral("02")),
  };
  return lista;
}

TListaPrecos TListasExemplo::GrupoApos(int primeiros) {
  TListaPrecos lista = Vazia();
  // A primeiros of 0 or less adds nothing here, leaving only the two brand 02 rows; codes run from
  // "000001" upward.
  for (int i = 0; i < primeiros; ++i)
    lista.Linhas.push_back(Linha(QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                                 QStringLiteral("ITEM"), Reais("1.00"), QStringLiteral("01"),
                                 QStringLiteral("01")));
  lista.Linhas.push_back(Linha(QStringLiteral("900001"), QStringLiteral("OUTRA"), Reais("2.00"),
                               QStringLiteral("02"), QStringLiteral("01")));
  lista.Linhas.push_back(Linha(QStringLiteral("900002"), QStringLiteral("OUTRA"), Reais("2.00"),
                               QStringLiteral("02"), QStringLiteral("01")));
  return lista;
}
