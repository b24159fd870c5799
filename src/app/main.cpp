#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QTextEdit>
#include <memory>

#include "uComandoCriarBase.h"
#include "uDM_BDE.h"
#include "uDM_Style.h"
#include "uInicializacao.h"
#include "uLigacaoPersistencia.h"
#include "uLog.h"
#include "uRegistroModelos.h"
#include "uRotinas.h"
#include "uSessao.h"

namespace {

// The main window until the price-table list takes its place: the message log only.
std::unique_ptr<QWidget> CriaJanelaPrincipal(std::unique_ptr<TLog>& log) {
  auto janela = std::make_unique<QMainWindow>();
  janela->setWindowTitle(QStringLiteral("Tabela de Preços"));
  auto* doca = new QDockWidget(QStringLiteral("Mensagens"), janela.get());
  auto* texto = new QTextEdit(doca);
  texto->setReadOnly(true);
  doca->setWidget(texto);
  janela->addDockWidget(Qt::BottomDockWidgetArea, doca);
  log = std::make_unique<TLog>(texto);
  LogMensagens = log.get();
  LimpaTemporarios();
  return janela;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList argumentos = [&] {
    QStringList lista;
    for (int i = 1; i < argc; ++i) lista << QString::fromLocal8Bit(argv[i]);
    return lista;
  }();
  if (argumentos.contains(QStringLiteral("--criar-base"))) {
    QCoreApplication app(argc, argv);
    return ExecutaCriarBase(argumentos);
  }

  RegistroModelos::Registra();
  QApplication app(argc, argv);
  LigaPersistenciaAJanelas();
  TDM_BDE dmBde;
  TDM_Style dmStyle;
  DM_Style = &dmStyle;
  std::unique_ptr<TLog> log;
  std::unique_ptr<QWidget> principal = CriaJanelaPrincipal(log);

  TInicializacao inicio(TSessao::Padrao(), {});
  if (!inicio.Executa(argumentos.value(0), principal)) {
    LogMensagens = nullptr;
    return 1;
  }
  principal->showMaximized();
  const int resultado = app.exec();
  principal.reset();
  LogMensagens = nullptr;
  return resultado;
}
