#pragma once
#include <QAbstractScrollArea>

class TPaginacaoLista;

// The pages of a laid-out list one under the other on a grey desk, as they will come out of the
// printer. Only the pages in sight are painted, each time from the layout, so a list of hundreds of
// pages scrolls and zooms at once.
class TPaginasLista : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TPaginasLista(QWidget* parent = nullptr);

  // The layout shown (not owned; it must outlive the view or be replaced first). Shows its first page.
  void DefinePaginacao(const TPaginacaoLista* paginacao);

  int PaginaAtual() const { return FPaginaAtual; }  // 0 is the first
  void IrPara(int pagina);
  // 1.0 is the sheet's real size on the screen.
  qreal Zoom() const { return FZoom; }
  void DefineZoom(qreal zoom);
  // Zoom that fits the sheet's width to the view, kept while the view changes size.
  void AjustaLargura();

 signals:
  void PaginaMudou(int pagina);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  static constexpr int Espaco = 16;  // grey between and around the pages, in screen pixels
  qreal Escala() const;              // layout units to screen pixels
  QSizeF TamanhoNaTela() const;
  int TopoDaPagina(int pagina) const;
  void AtualizaBarras();
  void AplicaAjuste();
  void DefinePaginaAtual(int pagina);

  const TPaginacaoLista* FPaginacao = nullptr;
  qreal FZoom = 1.0;
  bool FAjustaLargura = true;
  bool FNavegando = false;  // a scroll made by IrPara, not by the user
  int FPaginaAtual = 0;
};
