/*
 * Tests the splash form built over a data directory. With an empty Imagens folder it shows only
 * its title, its fixed size and the version line. With the three image files present, the first
 * picture loads as soon as the image is set and the other two only when the form is shown.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "uAmbienteTeste.h"
#include "uRotinas.h"
#include "uSplash.h"

namespace {
// A label counts as showing a figure when its pixmap is not null; findChild's result is used
// directly, so each named label is expected to exist.
bool TemFigura(const TfrmSplash& s, const char* nome) {
  return !s.findChild<QLabel*>(nome)->pixmap().isNull();
}
}  // namespace

TEST(Splash, SemImagensMostraSoOsTextos) {
  teste::TDiretorioTemporario dir;
  ASSERT_TRUE(QDir(dir.Caminho()).mkpath("Imagens"));
  TfrmSplash s(nullptr, dir.Caminho());
  s.DefineTitulo(QString::fromUtf8("Talmo - Tabela de Preços"));
  s.DefineImagem(QDir(dir.Caminho()).filePath("Imagens/Logo.png"));
  s.show();
  EXPECT_EQ(s.findChild<QLabel*>("lbTitulo")->text(), QString::fromUtf8("Talmo - Tabela de Preços"));
  EXPECT_EQ(s.Titulo(), QString::fromUtf8("Talmo - Tabela de Preços"));
  // The form keeps a fixed 494 by 273 size whether or not any picture loads.
  EXPECT_EQ(s.size(), QSize(494, 273));
  for (const char* f : {"cxImage1", "cxImage2", "cxImage3"}) EXPECT_FALSE(TemFigura(s, f)) << f;
  // The version line reads "Versão: <program version> - <current year>", so the expected text is
  // built from the clock at run time.
  EXPECT_EQ(s.findChild<QLabel*>("cxlbVersao")->text(), QString::fromUtf8("Versão: ") + VersaoPrograma() +
                                                            " - " +
                                                            QString::number(QDate::currentDate().year()));
}

TEST(Splash, CarregaAsFigurasQueExistem) {
  teste::TDiretorioTemporario dir;
  QDir(dir.Caminho()).mkpath("Imagens");
  QImage img(8, 8, QImage::Format_ARGB32);
  img.fill(Qt::blue);
  for (const char* nome : {"Imagens/Logo.png", "Imagens/TALMO_ Logo.png", "Imagens/Windows Flag.png"})
    ASSERT_TRUE(img.save(QDir(dir.Caminho()).filePath(nome)));
  TfrmSplash s(nullptr, dir.Caminho());
  s.DefineImagem(QDir(dir.Caminho()).filePath("Imagens/Logo.png"));
  EXPECT_TRUE(TemFigura(s, "cxImage1"));
  EXPECT_FALSE(TemFigura(s, "cxImage2"));  // loaded on show
  s.show();
  EXPECT_TRUE(TemFigura(s, "cxImage2"));
  EXPECT_TRUE(TemFigura(s, "cxImage3"));
  // Pointing at a file that does not exist clears the first picture rather than keeping the
  // previous one.
  s.DefineImagem(QDir(dir.Caminho()).filePath("Imagens/Nada.png"));
  EXPECT_FALSE(TemFigura(s, "cxImage1"));
}
