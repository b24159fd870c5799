#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "uColunasGrade.h"
#include "uFonteListaPrecos.h"
#include "uReferenciaController.h"
#include "uTabelas.h"

class TClasseBase;
class TJanelaBase;
class TJanelaConsultaParceiro;

// What a kind of partner (client, representative) is to its price lists: a price table carries,
// for each partner attached to it, the partner's own items and prices. The windows and operations
// of these lists are written once; this description gives each kind's tables, columns, captions
// and messages, and the few rules in which the two kinds differ.
struct TTipoParceiro {
  // The program-wide controllers of the kind's tables.
  TReferenciaController Vinculos;  // the partners attached to a price table (VEN_TBPRCLI / VEN_TBPRREP)
  TReferenciaController Itens;     // their items (VEN_TBPRCIT / VEN_TBPRRIT)
  TReferenciaController Cadastro;  // the registry the partners come from (CAD_DESTINAT / CAD_REPRESEN)

  // The partner's code and name: the same property names in the attachment, the items (code only)
  // and the registry; the code's store column; the attachment's and the items' key columns.
  QString CampoCodigo;                       // "Codigo" / "Codigo_do_Representante"
  QString CampoNome;                         // "Razao_Social" / "Razao_Social_Represent"
  QString ColunaCodigo;                      // "Codigo" / "Codigo do Representante"
  QStringList ChaveVinculo;                  // table code, partner code
  QStringList ChaveItens;                    // table code, partner code, item code
  TTabelas TabelaVinculos = ttbVEN_TBPRCLI;  // the attachment's table, for the journal of runs
  TTabelas TabelaItens = ttbVEN_TBPRCIT;     // the items' table
  // The registry rows that are partners of this kind (a dataset filter text; empty: all).
  QString FiltroCadastro;
  // New item objects of the kind's items table.
  std::function<std::unique_ptr<TClasseBase>()> NovoItem;

  // Captions and texts.
  QString NomeLista;                          // "frmTbPrCliList"
  QString TituloLista;                        // "Lista de Clientes por Tabela"
  QString TituloDetalhe;                      // "Detalhe do Cliente"
  QString TituloItens;                        // "Lista de Itens por Cliente"
  QString TituloConsulta;                     // "Consulta de Clientes"
  QString RotuloCodigo;                       // "Cliente" / "Representante" (the detail's code field)
  QString RotuloCopia;                        // "Cliente: " / "Representante: "
  QString RotuloReajuste;                     // "Cliente:" / "Representante:"
  QString PerguntaCopia;                      // the copy's overwrite question
  QString MsgInformeCodigo;                   // an empty code at save
  QString MsgJaInformadoAoSair;               // an attached partner, on leaving the code field
  QString MsgJaInformado;                     // an attached partner, at save
  QString MsgNaoCadastrado;                   // a code not in the registry
  std::vector<TColunaGrade> ColunasLista;     // the list's grid
  std::vector<TColunaGrade> ColunasConsulta;  // the lookup's grid

  // Where the kinds behave differently.
  bool AtivaActionsMudaFuncoes = false;        // the load's command switch reaches the "Funções" button
  bool ItensMostramParceiro = true;            // the items list's header: the partner (else the price table)
  TDonoLista DonoLista = TDonoLista::Cliente;  // whose price list the kind's lists print and export
  int TamanhoFornecedor = 15;                  // characters of the items list's supplier column

  // The kind's windows (their named classes).
  std::function<std::unique_ptr<TJanelaBase>()> NovoDetalhe;
  std::function<std::unique_ptr<TJanelaBase>()> NovaListaItens;
  std::function<std::unique_ptr<TJanelaBase>()> NovoItemDetalhe;
  std::function<std::unique_ptr<TJanelaBase>()> NovaCopia;
  std::function<std::unique_ptr<TJanelaBase>()> NovoReajuste;
  std::function<std::unique_ptr<TJanelaConsultaParceiro>()> NovaConsulta;

  static const TTipoParceiro& Cliente();
  static const TTipoParceiro& Representante();
};
