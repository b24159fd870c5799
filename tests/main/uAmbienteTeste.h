#pragma once
#include <QString>
#include <QTemporaryDir>
#include <functional>

// Helpers shared by the tests of every library.
namespace teste {

// A temporary directory that lives as long as the object.
class TDiretorioTemporario {
 public:
  TDiretorioTemporario();
  QString Caminho() const { return FDir.path(); }
  QString Arquivo(const QString& nome) const { return FDir.filePath(nome); }
 private:
  QTemporaryDir FDir;
};

// Runs `acao` on the modal window that is (or will be) active, as a user would
// answer it: a single-shot timer polls for QApplication::activeModalWidget().
void QuandoModalAparecer(std::function<void(class QWidget*)> acao, int esperaMaximaMs = 5000);

}  // namespace teste
