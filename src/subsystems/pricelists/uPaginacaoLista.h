#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

#include "uListaPrecos.h"
#include "uMoeda.h"

class QPainter;

// The sheet a list is laid out on: its size, the blank border around the printed area, and how many
// layout units make an inch (the layout's coordinates are pixels at that resolution).
struct TFormatoPagina {
  QSizeF TamanhoMm{210.0, 297.0};  // A4 portrait
  qreal MargemMm = 15.0;
  int Resolucao = 300;
};

// What one line of a page's body is.
enum class TTipoEntrada { Item, Marca, Familia, TotalFamilia, TotalMarca, TotalGeral };

// One line of a page's body. An item names its row of the list; headings and totals carry their
// own texts, and totals their exact figures.
struct TEntradaPagina {
  TTipoEntrada Tipo = TTipoEntrada::Item;
  int Linha = -1;            // the row of TListaPrecos::Linhas (items only)
  qreal Topo = 0.0;          // top of the line from the top of the sheet, in layout units
  QString Texto;             // heading ("Marca 01 - NOME", "Sem família") or the label of a total
  QString Valores;           // of a total: "Itens: 3   Soma dos preços: R$ 1.234,50"
  int Quantidade = 0;        // of a total: the items it counts
  TMoeda Soma;               // of a total: the sum of their prices
  bool Continuacao = false;  // a heading repeated at the top of a page its group runs on to
};

// A price list laid out on pages as the company sends it to clients: the same header on every page
// (the company, the table, the date), the column headings, the rows under brand and family headings
// with their totals (or in code order), and "Página N de M" at the foot. The layout is arithmetic on
// font metrics alone, done once, so that the number of pages is known at once and any page is painted
// on demand, however long the list.
//
// Rows go out in the order the list's Ordem asks, whatever their order in Linhas: by brand, family
// and item code (items without brand or family after the others), or by item code.
class TPaginacaoLista {
 public:
  explicit TPaginacaoLista(TListaPrecos lista, const TFormatoPagina& formato = {});

  int QuantidadePaginas() const { return static_cast<int>(FPaginas.size()); }
  // The body lines of a page (0 is the first page), top to bottom.
  const std::vector<TEntradaPagina>& Entradas(int pagina) const { return FPaginas.at(pagina); }
  // Paints a page (0 is the first) in layout units, the sheet's top-left corner at the painter's
  // origin; a painter on a device of another resolution scales first (see Escala).
  void PintaPagina(QPainter& pintor, int pagina) const;

  const TListaPrecos& Lista() const { return FLista; }
  const TFormatoPagina& Formato() const { return FFormato; }
  QSizeF TamanhoPagina() const { return FTamanho; }  // the sheet in layout units
  // The factor from layout units to the units of a device of `resolucao` dots per inch.
  qreal Escala(int resolucao) const { return qreal(resolucao) / FFormato.Resolucao; }

  // Brazilian amount as the list prints it ("1.234,50"; a fourth-place price keeps its places).
  static QString FormataPreco(TMoeda valor);

 private:
  enum TFonte {
    FonteNome,
    FontePequena,
    FonteTitulo,
    FonteTexto,
    FonteNegrito,
    FonteMarca,
    FonteFamilia,
    QuantidadeFontes
  };
  struct TTextoCabecalho {
    QString Texto;
    TFonte Fonte;
    qreal Topo;
  };
  struct TColuna {
    qreal Esquerda, Largura;
    Qt::Alignment Alinhamento;
  };

  qreal Mm(qreal mm) const { return mm * FFormato.Resolucao / 25.4; }
  void PreparaFontes();
  void DispoeCabecalho();
  void DispoeColunas();
  std::vector<TEntradaPagina> Sequencia() const;
  void Pagina(std::vector<TEntradaPagina> sequencia);
  qreal Altura(TTipoEntrada tipo) const;

  void PintaCabecalho(QPainter& pintor) const;
  void PintaRodape(QPainter& pintor, int pagina) const;
  void PintaEntrada(QPainter& pintor, const TEntradaPagina& entrada, bool faixa) const;
  void PintaTexto(QPainter& pintor, TFonte fonte, const QRectF& area, Qt::Alignment alinhamento,
                  const QString& texto) const;

  TListaPrecos FLista;
  TFormatoPagina FFormato;
  QSizeF FTamanho;
  qreal FEsquerda = 0, FLargura = 0;  // the printed area across the sheet
  std::array<QFont, QuantidadeFontes> FFontes;
  std::vector<QFontMetricsF> FMetricas;
  std::vector<TTextoCabecalho> FCabecalho;
  QString FData;  // "Data: dd/MM/yyyy" at the right of the title line
  qreal FTopoColunas = 0, FAlturaColunas = 0;
  qreal FTopoCorpo = 0, FFimCorpo = 0, FTopoRodape = 0;
  std::array<TColuna, 5> FColunas{};
  std::vector<std::vector<TEntradaPagina>> FPaginas;
};
