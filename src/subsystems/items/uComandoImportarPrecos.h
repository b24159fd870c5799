#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class TJanelaBase;

// "Importar preços" (Ctrl+Shift+I) of a window that shows a price table: a CSV or XLSX file the
// user picks, read, mapped and compared in TJanelaImportacaoPrecos, its changed prices written to
// the table; then the window reloads what it shows.
class TComandoImportarPrecos : public QObject {
  Q_OBJECT
 public:
  // The table the window shows now (empty: none); what the window does once prices were written.
  TComandoImportarPrecos(TJanelaBase& janela, std::function<QString()> tabela,
                         std::function<void()> recarrega);

  QAction* Acao() const { return FAcao; }
  // Runs the import of `arquivo` (the file already chosen) into the window's table.
  void Importa(const QString& arquivo);

 private:
  void Executa();

  TJanelaBase& FJanela;
  std::function<QString()> FTabela;
  std::function<void()> FRecarrega;
  QAction* FAcao;
};
