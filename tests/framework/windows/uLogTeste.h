#pragma once
#include <QTextEdit>
#include <memory>

#include "uLog.h"

namespace teste {

// The process log on a hidden rich-text box, for as long as the object lives.
class TLogTeste {
 public:
  TLogTeste() : FLog(std::make_unique<TLog>(&FCaixa)) { LogMensagens = FLog.get(); }
  ~TLogTeste() {
    LogMensagens = nullptr;
    FLog.reset();
  }
  bool Contem(const QString& trecho) const {
    for (const QString& l : FLog->LtLog())
      if (l.contains(trecho)) return true;
    return false;
  }

 private:
  QTextEdit FCaixa;
  std::unique_ptr<TLog> FLog;
};

}  // namespace teste
