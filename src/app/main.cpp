#include <QApplication>
#include <QLocale>
#include <memory>

#include "uComandoCriarBase.h"
#include "uDM_BDE.h"
#include "uDM_Style.h"
#include "uInicializacao.h"
#include "uLigacaoPersistencia.h"
#include "uRegistroModelos.h"
#include "uSessao.h"
#include "uTbPrCabList.h"
#include "uTratadorErros.h"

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

  // The program is Brazilian whatever the machine's locale. Numbers and dates shown and typed in
  // its fields do not rely on this; it serves what Qt itself writes (calendar names, ...).
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  RegistroModelos::Registra();
  // Errors that no window catches end up as red lines of the main window's log.
  TAplicacao app(argc, argv);
  LigaPersistenciaAJanelas();
  TDM_BDE dmBde;
  TDM_Style dmStyle;
  DM_Style = &dmStyle;
  // The main window builds the message log and sweeps old temporary query files.
  std::unique_ptr<QWidget> principal = std::make_unique<TfrmTbPrCabList>();

  TInicializacao inicio(TSessao::Padrao(), {});
  if (!inicio.Executa(argumentos.value(0), principal)) return 1;
  principal->showMaximized();
  const int resultado = app.exec();
  principal.reset();
  return resultado;
}
