#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "uComandoCopiarBase.h"
#include "uComandoCriarBase.h"
#include "uComandoExportar.h"
#include "uComandoImportarParadox.h"
#include "uComandoOnde.h"
#include "uDM_BDE.h"
#include "uDM_Style.h"
#include "uInicializacao.h"
#include "uLigacaoPersistencia.h"
#include "uLocais.h"
#include "uRegistroModelos.h"
#include "uRotinas.h"
#include "uSessao.h"
#include "uTbPrCabList.h"
#include "uTratadorErros.h"

int main(int argc, char** argv) {
  const QStringList argumentos = [&] {
    QStringList lista;
    for (int i = 1; i < argc; ++i) lista << QString::fromLocal8Bit(argv[i]);
    return lista;
  }();
  // The command line is checked before any window or display is needed.
  if (TInicializacao::PedeAjuda(argumentos)) {
    std::fprintf(stdout, "%s\n", qPrintable(TInicializacao::TextoUso()));
    return 0;
  }
  if (const QString erro = TInicializacao::VerificaArgumentos(argumentos); !erro.isEmpty()) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(erro), qPrintable(TInicializacao::TextoUso()));
    return 2;
  }
  if (argumentos.contains(QStringLiteral("--onde"))) {
    QCoreApplication app(argc, argv);
    return ExecutaOnde();
  }
  if (argumentos.contains(QStringLiteral("--criar-base"))) {
    QCoreApplication app(argc, argv);
    const int resultado = ExecutaCriarBase(argumentos);
    if (const QString ini = IniParaABase(argumentos); resultado == 0 && !ini.isEmpty())
      std::fprintf(stdout, "%s\n", ini.toLocal8Bit().constData());
    return resultado;
  }
  if (argumentos.contains(QStringLiteral("--copiar-base"))) {
    QCoreApplication app(argc, argv);
    return ExecutaCopiarBase(argumentos);
  }
  if (argumentos.contains(QStringLiteral("--importar-paradox"))) {
    QCoreApplication app(argc, argv);
    return ExecutaImportarParadox(argumentos, TInicializacao::SenhasDoIni(DiretorioAplicacao()));
  }
  if (argumentos.contains(QStringLiteral("--exportar"))) {
    // a PDF's pages need fonts, which a program without a display finds through the offscreen platform
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    RegistroModelos::Registra();
    QGuiApplication app(argc, argv);
    return ExecutaExportar(argumentos);
  }
  if (argumentos.contains(QStringLiteral("--verificar-paradox"))) {
    QCoreApplication app(argc, argv);
    return ExecutaVerificarParadox(argumentos, TInicializacao::SenhasDoIni(DiretorioAplicacao()));
  }

  // The program is Brazilian whatever the machine's locale. Numbers and dates shown and typed in
  // its fields do not rely on this; it serves what Qt itself writes (calendar names, ...).
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  RegistroModelos::Registra();
  // Errors that no window catches end up as red lines of the main window's log.
  TAplicacao app(argc, argv);
#ifndef Q_OS_WIN
  // the desktop entry's name and icon, so that a Linux desktop shows the window under its menu entry
  QGuiApplication::setDesktopFileName(QStringLiteral("tabprecos"));
  QGuiApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("tabprecos"),
                       QIcon(TLocais::Atual().DiretorioDados() + QStringLiteral("Imagens/Logo.png"))));
#endif
  // Qt's own dialogs (choosing a file, printing) in Portuguese too, where the translation is installed
  QTranslator traducaoQt;
  if (traducaoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&traducaoQt);
  LigaPersistenciaAJanelas();
  // What the store says about a failure, with the statement, goes here rather than to the users' log.
  if (const QString problema = TInicializacao::PreparaRegistroTecnico(); !problema.isEmpty())
    std::fprintf(stderr, "%s\n", problema.toLocal8Bit().constData());
  TDM_BDE dmBde;
  TDM_Style dmStyle;
  DM_Style = &dmStyle;
  // The main window builds the message log and sweeps old temporary query files.
  std::unique_ptr<QWidget> principal = std::make_unique<TfrmTbPrCabList>();

  TInicializacao inicio(TSessao::Padrao(), {});
  if (!inicio.Executa(argumentos.value(0), principal)) return 1;
  principal->showMaximized();
  inicio.AgendaPodaDoJornal();
  const int resultado = app.exec();
  principal.reset();
  return resultado;
}
