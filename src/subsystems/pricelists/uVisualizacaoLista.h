#pragma once
#include <QDialog>
#include <memory>

#include "uListaPrecos.h"

class QAction;
class QComboBox;
class QLabel;
class QToolBar;
class TPaginacaoLista;
class TPaginasLista;

// "Visualizar impressão": the pages of a price list as they will be printed, with printing, saving as
// PDF, zoom, page turning and the choice of order (brand and family, or item code) that lays the list
// out again. Keys: Ctrl+P prints, Ctrl+S saves the PDF, PgUp/PgDown turn pages (Ctrl+Home/Ctrl+End the
// first and last), Ctrl++/Ctrl+- zoom, Esc closes.
class TVisualizacaoLista : public QDialog {
  Q_OBJECT
 public:
  explicit TVisualizacaoLista(const TListaPrecos& lista, QWidget* parent = nullptr);
  ~TVisualizacaoLista() override;

  int PaginaAtual() const;  // 1 is the first
  int QuantidadePaginas() const;
  qreal Zoom() const;
  TOrdemLista Ordem() const { return FLista.Ordem; }
  // The file name offered when saving: "Tabela_<código>.pdf".
  QString NomeSugerido() const;

 private:
  void MontaBarra();
  void Dispoe();
  void AtualizaPagina();
  void Imprime();
  void SalvaPdf();
  void MudaOrdem(int escolha);
  QAction* Acao(const QString& texto, QList<QKeySequence> teclas, void (TVisualizacaoLista::*metodo)());
  void PrimeiraPagina();
  void PaginaAnterior();
  void ProximaPagina();
  void UltimaPagina();
  void AumentaZoom();
  void DiminuiZoom();
  void AjustaLargura();

  TListaPrecos FLista;
  std::unique_ptr<TPaginacaoLista> FPaginacao;
  TPaginasLista* FPaginas = nullptr;
  QLabel* FRotuloPagina = nullptr;
  QComboBox* FOrdem = nullptr;
  QToolBar* FBarra = nullptr;
};
