#pragma once
#include <QString>
#include <QStringView>
#include <vector>

#include "uDataHora.h"
#include "uMoeda.h"

// The company a price list is sent from: the suite's default company of the register of companies.
struct TEmpresaLista {
  QString Nome;         // trade name; the legal name when the register has none
  QString RazaoSocial;  // legal name
  QString Endereco;
  QString Bairro;
  QString Cep;
  QString Cidade;
  QString Uf;
  QString Cnpj;
  QString InscricaoEstadual;
  QString Telefone;
};

// How the rows of a list are laid out: under brand and family headings, or in item code order.
enum class TOrdemLista { MarcaFamilia, Codigo };

// One item of a price list, as it goes out of the program.
struct TLinhaLista {
  QString Codigo;
  QString Descricao;
  QString Unidade;
  TMoeda Preco;
  bool Promocao = false;
  QString CodigoMarca;  // empty when the item has no stock record or no brand
  QString Marca;        // the brand's description ("" when unknown)
  QString CodigoFamilia;
  QString Familia;

  // The brand and family the row is grouped under: their codes without blanks, empty for none.
  QStringView ChaveMarca() const { return QStringView(CodigoMarca).trimmed(); }
  QStringView ChaveFamilia() const { return QStringView(CodigoFamilia).trimmed(); }
};

// A price list ready to be printed or exported: who sends it, which table (and which client's or
// representative's own list), when, and its rows in the order they go out.
struct TListaPrecos {
  TEmpresaLista Empresa;
  QString CodigoTabela;
  QString DescricaoTabela;
  QString Parceiro;  // "Cliente 0001 - NOME" / "Representante 0002 - NOME"; empty for a table's own list
  TDataHora Data;    // the day the list is issued
  TOrdemLista Ordem = TOrdemLista::MarcaFamilia;
  std::vector<TLinhaLista> Linhas;
};

// The rows (their indices in Linhas) in the order the list goes out, whatever their order in Linhas:
// by brand, family and item code, rows without a brand (or family) after those with one; or by
// item code.
std::vector<int> OrdemDasLinhas(const TListaPrecos& lista);
