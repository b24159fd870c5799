/*
 * Ties the window's "Importar preços" action to a file dialog. Once a file is chosen, the command
 * reads it under a busy cursor and opens TJanelaImportacaoPrecos on its rows. The reload callback
 * runs only when that dialog is accepted with at least one price written. The table callback is
 * asked again at each step, so while the window shows no table, both Executa and Importa return
 * without doing anything.
 */
#include "uComandoImportarPrecos.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>

#include "uComandosListaPrecos.h"
#include "uCursorEspera.h"
#include "uJanelaBase.h"
#include "uJanelaImportacaoPrecos.h"
#include "uMensagensTalmo.h"

TComandoImportarPrecos::TComandoImportarPrecos(TJanelaBase& janela, std::function<QString()> tabela,
                                               std::function<void()> recarrega)
    : QObject(&janela), FJanela(janela), FTabela(std::move(tabela)), FRecarrega(std::move(recarrega)) {
  FAcao = janela.CriaAcao(QStringLiteral("actImportarPrecos"), QStringLiteral("Importar preços"),
                          QStringLiteral("Lê preços de uma planilha ou CSV|Ctrl+Shift+I"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                          janela.style()->standardIcon(QStyle::SP_DialogOpenButton));
  janela.AoExecutar(FAcao, [this] { Executa(); });
}

void TComandoImportarPrecos::Executa() {
  // When no table is shown, no dialog opens.
  if (FTabela().isEmpty()) return;
  QFileDialog dialogo(&FJanela, QStringLiteral("Importar preços"), TComandosListaPrecos::PastaDosArquivos(),
                      QStringLiteral("Planilhas e CSV (*.xlsx *.csv);;Todos os arquivos (*)"));
  dialogo.setObjectName(QStringLiteral("dlgImportar"));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
  const QString arquivo = dialogo.selectedFiles().constFirst();
  // PastaDosArquivos yields a reference that is shared with TComandosListaPrecos, so the next file
  // dialog opens in this file's folder.
  TComandosListaPrecos::PastaDosArquivos() = QFileInfo(arquivo).absolutePath();
  Importa(arquivo);
}

void TComandoImportarPrecos::Importa(const QString& arquivo) {
  const QString tabela = FTabela();
  // Checked again because Importa is public and can be reached without Executa.
  if (tabela.isEmpty()) return;
  TImportacaoPrecos::TLinhas linhas;
  {
    // The inner scope limits the busy cursor to the file read, so the message or the import dialog
    // that follows shows the normal cursor.
    TCursorEspera espera;
    linhas = TJanelaImportacaoPrecos::LeArquivo(arquivo);
  }
  if (linhas.empty()) {
    TMensagens::MSG_Atencao(QStringLiteral("O arquivo %1 não tem linhas.").arg(arquivo));
    return;
  }
  TJanelaImportacaoPrecos janela(tabela, arquivo, std::move(linhas), &FJanela);
  // The recarrega callback may be empty, in which case nothing is reloaded.
  if (janela.exec() == QDialog::Accepted && janela.Gravados() > 0 && FRecarrega) FRecarrega();
}
