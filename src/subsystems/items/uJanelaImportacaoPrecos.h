#pragma once
#include <QDialog>
#include <memory>
#include <vector>

#include "uImportacaoPrecos.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Importar preços": a file's first rows, the choice of its code and price columns and of its first
// data row (suggested from its heading), then the comparison with the table's items (changed,
// unchanged, unknown codes, invalid prices, codes repeated in the file) and the writing of the
// changed prices. Keys: Alt+C code column, Alt+P price column, Alt+L first row, Alt+F compare,
// Alt+G write (only after a comparison of the choice as it stands), Esc closes.
class TJanelaImportacaoPrecos : public QDialog {
  Q_OBJECT
 public:
  TJanelaImportacaoPrecos(QString tabela, QString arquivo, TImportacaoPrecos::TLinhas linhas,
                          QWidget* pai = nullptr);
  ~TJanelaImportacaoPrecos() override;

  // Reads a CSV or XLSX file into rows of cells; raises ETabPrecos with a message for a person.
  static TImportacaoPrecos::TLinhas LeArquivo(const QString& arquivo);
  static QString TextoSituacao(TSituacaoPreco situacao);

  int Gravados() const { return FGravados; }

 private:
  void MontaCampos();
  void MostraInicio();
  void Confere();
  void Grava();
  void MostraConferencia();
  TMapeamentoPrecos Mapeamento() const;
  void Invalida();

  QString FTabela;
  QString FArquivo;
  TImportacaoPrecos::TLinhas FLinhas;
  std::unique_ptr<TImportacaoPrecos> FConferencia;
  int FGravados = 0;

  QTableWidget* FInicio = nullptr;
  QComboBox* FCodigo = nullptr;
  QComboBox* FPreco = nullptr;
  QSpinBox* FPrimeira = nullptr;
  QPushButton* FConferir = nullptr;
  QPushButton* FGravar = nullptr;
  QLabel* FResumo = nullptr;
  QTableWidget* FResultado = nullptr;
};
