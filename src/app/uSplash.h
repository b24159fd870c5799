#pragma once
#include <QString>
#include <QWidget>

class QLabel;

// The splash window that start-up shows for a few seconds: title, logos, version line.
class TfrmSplash : public QWidget {
  Q_OBJECT
 public:
  // `diretorioPrograma` is where "Imagens" lies; empty means the program's (TLocais::DiretorioDados:
  // beside the program file, else the installation's share/tabprecos).
  explicit TfrmSplash(QWidget* pai = nullptr, const QString& diretorioPrograma = QString());

  QString Titulo() const { return FTitulo; }
  void DefineTitulo(const QString& titulo);
  QString Imagem() const { return FImagem; }
  // Loads the logo from the file; a missing file leaves the picture empty.
  void DefineImagem(const QString& arquivo);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QString FTitulo;
  QString FImagem;
  QString FDiretorioPrograma;
  QWidget* dxRibbon1 = nullptr;
  QLabel* lbTitulo = nullptr;
  QLabel* cxImage1 = nullptr;
  QLabel* cxLabel4 = nullptr;
  QLabel* cxImage2 = nullptr;
  QLabel* cxlbVersao = nullptr;
  QLabel* cxImage3 = nullptr;
  QLabel* cxLabel2 = nullptr;
  QLabel* lbDireitos = nullptr;
};
