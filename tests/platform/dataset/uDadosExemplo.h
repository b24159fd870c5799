/*
 * Builds a small in-memory dataset of five stock items that the dataset tests share. DefineCampos
 * declares eight fields, and CriaDados must run after it and before any data is written. Preenche
 * then adds each item by calling Acrescenta, setting the fields by name and calling Grava. Cria
 * runs these three steps in that order. Coluna reads one field back across the visible records.
 */
#pragma once
#include <QString>
#include <QStringList>

#include "uDadosMemoria.h"

// A small table of stock items shared by the dataset tests.
namespace exemplo {

struct TItem {
  const char* codigo;
  const char* descricao;
  const char* tipo;
  const char* inativo;  // nullptr = NULL
  double preco;
  int quantidade;
};

inline const TItem Itens[] = {
    {"0000000003", "Parafuso", "P", "N", 1.5, 10}, {"0000000001", "Arruela", "T", "N", 0.25, 5},
    {"0000000005", "Porca", "P", "S", 0.75, 0},    {"0000000002", "Martelo", "D", nullptr, 35.9, 2},
    {"0000000004", "Alicate", "M", "N", 22.0, 7},
};

inline void DefineCampos(TDadosMemoria& d) {
  d.AdicionaCampoTexto("Codigo_do_Item", 10);
  d.AdicionaCampoTexto("Descricao_do_Item", 60);
  d.AdicionaCampoTexto("Tipo_do_Item", 1);
  d.AdicionaCampoTexto("Inativo", 1);
  d.AdicionaCampoReal("Preco_Unitario");
  d.AdicionaCampoInteiro("Quantidade");
  d.AdicionaCampoData("Data_Ultimo_Reajuste");
  d.AdicionaCampoLogico("Em_Promocao");
}

// Fills through the ordinary append/post path.
inline void Preenche(TDadosMemoria& d) {
  int n = 0;
  for (const TItem& item : Itens) {
    d.Acrescenta();
    d.CampoPorNome("Codigo_do_Item").DefineTexto(item.codigo);
    d.CampoPorNome("Descricao_do_Item").DefineTexto(item.descricao);
    d.CampoPorNome("Tipo_do_Item").DefineTexto(item.tipo);
    // A null inativo skips the setter. The fourth item ("Martelo") therefore never has Inativo
    // written, which gives the tests one record with that field left unset.
    if (item.inativo) d.CampoPorNome("Inativo").DefineTexto(item.inativo);
    d.CampoPorNome("Preco_Unitario").DefineReal(item.preco);
    d.CampoPorNome("Quantidade").DefineInteiro(item.quantidade);
    // The date and the flag come from the item's position n. The first item gets day 45000 and
    // true, the second gets 45001 and false, and so on.
    d.CampoPorNome("Data_Ultimo_Reajuste").DefineDataHora(TDataHora(45000 + n));
    d.CampoPorNome("Em_Promocao").DefineLogico(n % 2 == 0);
    d.Grava();
    ++n;
  }
}

inline void Cria(TDadosMemoria& d) {
  DefineCampos(d);
  d.CriaDados();
  Preenche(d);
}

// The values of one field over the visible records, in view order.
inline QStringList Coluna(TDadosMemoria& d, const QString& campo) {
  QStringList valores;
  const TCampo& c = d.CampoPorNome(campo);
  // Each view position i goes through LinhaFisica before the field is read, so the list follows
  // the view order and not the order of storage.
  for (int i = 0; i < d.QuantidadeRegistros(); ++i) valores << c.TextoNa(d.LinhaFisica(i));
  return valores;
}

}  // namespace exemplo
