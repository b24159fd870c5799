/*
 * Builds a fixed 494×273 frameless splash window: a gradient ribbon, a raised title, three picture
 * labels and text labels, all at fixed pixel positions. The caller sets the title and the main
 * picture through DefineTitulo and DefineImagem. Each time the window is shown, showEvent rebuilds
 * the version line, reloads the two logos from "Imagens" under the directory fixed at
 * construction, and centres the window on its screen.
 */
#include "uSplash.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "uLocais.h"
#include "uRotinas.h"

namespace {

// Puts the label's top-left corner at `pos` and sizes it to its text once. A later change of font
// or text needs another adjustSize, which Realce and showEvent both call.
QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto, QPoint pos) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(nome);
  l->move(pos);
  l->adjustSize();
  return l;
}

// A picture holder of fixed size. Scaled contents stretch any loaded image to the rectangle
// without keeping its aspect ratio, so a 200×100 file fills cxImage2's 103×64.
QLabel* Figura(QWidget* pai, const char* nome, QRect geometria) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  l->setGeometry(geometria);
  l->setScaledContents(true);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

// Clears the picture when the file is missing or fails to load. Because showEvent calls this on
// every show, an earlier picture never lingers.
void CarregaSeExiste(QLabel* figura, const QString& arquivo) {
  QPixmap p;
  if (QFile::exists(arquivo) && p.load(arquivo))
    figura->setPixmap(p);
  else
    figura->clear();
}

// Starts from the label's current font, so a family set beforehand is kept. A `pixels` of 0 keeps
// the current size: cxLabel2 stays at the window's Tahoma 8.
void Realce(QLabel* l, int pixels, bool italico) {
  QFont f = l->font();
  f.setBold(true);
  f.setItalic(italico);
  if (pixels > 0) f.setPixelSize(pixels);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));  // navy
  l->setPalette(p);
  l->adjustSize();
}

}  // namespace

// An empty `diretorioPrograma` is resolved here, once. Later changes to TLocais do not move where
// showEvent looks for "Imagens".
TfrmSplash::TfrmSplash(QWidget* pai, const QString& diretorioPrograma)
    : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint),
      FDiretorioPrograma(diretorioPrograma.isEmpty() ? TLocais::Atual().DiretorioDados()
                                                     : diretorioPrograma) {
  setObjectName("frmSplash");
  setFixedSize(494, 273);
  setFont(QFont("Tahoma", 8));
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, Qt::white);
  setPalette(fundo);
  setAutoFillBackground(true);

  dxRibbon1 = new QWidget(this);
  dxRibbon1->setObjectName("dxRibbon1");
  dxRibbon1->setGeometry(0, 0, 494, 24);
  dxRibbon1->setStyleSheet(
      "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #dbe8f8, stop:1 #a8c3e6);");

  // The text is a placeholder until DefineTitulo. The family is set before Realce because Realce
  // builds on the label's font. The geometry comes after Realce, because Realce's adjustSize would
  // otherwise shrink the label and leave the centred text uncentred in the 479-wide strip.
  lbTitulo = new QLabel(QString::fromUtf8("Título"), this);
  lbTitulo->setObjectName("lbTitulo");
  lbTitulo->setAlignment(Qt::AlignCenter);
  lbTitulo->setFont(QFont("Times New Roman"));
  Realce(lbTitulo, 37, true);
  lbTitulo->setGeometry(6, 30, 479, 49);
  // A shadow with no blur, one pixel down and right, draws a sharp pale copy of the text behind
  // it.
  auto* relevo = new QGraphicsDropShadowEffect(lbTitulo);  // the raised look
  relevo->setOffset(1, 1);
  relevo->setBlurRadius(0);
  relevo->setColor(QColor(160, 160, 200));
  lbTitulo->setGraphicsEffect(relevo);

  cxImage1 = Figura(this, "cxImage1", QRect(20, 77, 143, 143));
  cxLabel4 = Rotulo(this, "cxLabel4", "TALMO Sistemas", QPoint(166, 84));
  Realce(cxLabel4, 14, false);
  cxImage2 = Figura(this, "cxImage2", QRect(376, 99, 103, 64));
  cxlbVersao = Rotulo(this, "cxlbVersao", QString::fromUtf8("Versão:"), QPoint(171, 165));
  Realce(cxlbVersao, 12, false);
  cxImage3 = Figura(this, "cxImage3", QRect(428, 171, 32, 26));
  cxLabel2 = Rotulo(this, "cxLabel2", "Windows", QPoint(366, 183));
  Realce(cxLabel2, 0, false);

  auto* Bevel5 = new QFrame(this);
  Bevel5->setObjectName("Bevel5");
  Bevel5->setFrameShape(QFrame::HLine);
  Bevel5->setFrameShadow(QFrame::Sunken);
  Bevel5->setGeometry(5, 203, 474, 2);
  lbDireitos =
      Rotulo(this, "lbDireitos", QString::fromUtf8("Todos os direitos reservados."), QPoint(140, 217));
}

void TfrmSplash::DefineTitulo(const QString& titulo) {
  FTitulo = titulo;
  lbTitulo->setText(titulo);
}

void TfrmSplash::DefineImagem(const QString& arquivo) {
  FImagem = arquivo;
  CarregaSeExiste(cxImage1, arquivo);
}

void TfrmSplash::showEvent(QShowEvent* e) {
  // The year is the clock's at start-up, not the build's.
  cxlbVersao->setText(QString::fromUtf8("Versão: ") + VersaoPrograma() + " - " +
                      QString::number(QDate::currentDate().year()));
  // The label grows from "Versão:" to the full line, so it must be resized again here.
  cxlbVersao->adjustSize();
  const QDir imagens(QDir(FDiretorioPrograma).filePath("Imagens"));
  CarregaSeExiste(cxImage2, imagens.filePath("TALMO_ Logo.png"));
  CarregaSeExiste(cxImage3, imagens.filePath("Windows Flag.png"));
  // Centres on the widget's own screen. For an available area of 1920×1040 at (0,0), the centre is
  // (959,519) and rect().center() is (246,136), so the window moves to (713,383).
  if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
  QWidget::showEvent(e);
}
