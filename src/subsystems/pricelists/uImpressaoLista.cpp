/*
 * Turns a TPaginacaoLista into output in two ways: a PDF file written through QSaveFile, or a
 * QPrinter job limited to the user's page range. Both paint each page with PintaPagina on a
 * QPainter opened on the device, so the PDF and the printout share one layout. Write failures
 * become a sentence for the user in `erro`, and the technical reason goes to TRegistroTecnico.
 */
#include "uImpressaoLista.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "uPaginacaoLista.h"
#include "uRegistroTecnico.h"

namespace {

QString TituloDocumento(const TListaPrecos& lista) {
  QString titulo = QStringLiteral("Tabela de Preços ") + lista.CodigoTabela.trimmed();
  if (!lista.DescricaoTabela.trimmed().isEmpty())
    titulo += QStringLiteral(" - ") + lista.DescricaoTabela.trimmed();
  return titulo;
}

// Why a file could not be written, as the user can act on it.
QString Motivo(const QSaveFile& arquivo) {
  switch (arquivo.error()) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("não há permissão para gravar nessa pasta");
    case QFileDevice::OpenError:
      // An open error is told apart by whether the target's folder exists, so the user learns
      // whether to create it or pick another one.
      return QFileInfo(arquivo.fileName()).absoluteDir().exists()
                 ? QStringLiteral("a pasta não permite criar o arquivo")
                 : QStringLiteral("a pasta não existe");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      return QStringLiteral("falhou a escrita (disco cheio ou sem acesso)");
    default:
      return QStringLiteral("o sistema não permitiu a gravação");
  }
}

// Logs the technical detail and fills `erro` only when the caller passed one; it always returns
// false, so each failure path can return its result directly.
bool Falha(const QString& caminho, const QString& motivo, const QString& tecnico, QString* erro) {
  TRegistroTecnico::Escreve(QStringLiteral("PDF %1: %2").arg(caminho, tecnico));
  if (erro)
    *erro = QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": %2.")
                .arg(QFileInfo(caminho).fileName(), motivo);
  return false;
}

}  // namespace

bool GravaPdf(const TListaPrecos& lista, const QString& caminho, QString* erro) {
  return GravaPdf(TPaginacaoLista(lista), caminho, erro);
}

bool GravaPdf(const TPaginacaoLista& paginacao, const QString& caminho, QString* erro) {
  // QSaveFile writes to a temporary file and replaces `caminho` only on commit; an existing file
  // stays as it was until then.
  QSaveFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly))
    return Falha(caminho, Motivo(arquivo), arquivo.errorString(), erro);
  {
    QPdfWriter pdf(&arquivo);
    pdf.setPageSize(QPageSize(paginacao.Formato().TamanhoMm, QPageSize::Millimeter));
    pdf.setPageOrientation(QPageLayout::Portrait);
    // With zero writer margins, the layout's own coordinates start at the sheet's corner.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));  // the layout keeps its own margins
    pdf.setResolution(paginacao.Formato().Resolucao);
    pdf.setTitle(TituloDocumento(paginacao.Lista()));
    pdf.setCreator(QStringLiteral("Tabela de Preços"));
    QPainter pintor;
    if (!pintor.begin(&pdf)) {
      // Cancelling makes sure the later destruction of `arquivo` cannot put a half-made PDF in
      // place.
      arquivo.cancelWriting();
      return Falha(caminho, QStringLiteral("o documento não pôde ser iniciado"),
                   QStringLiteral("QPainter::begin"), erro);
    }
    // Pages are zero-based here. newPage comes only between pages, so the document has no blank
    // first or last sheet.
    for (int pagina = 0; pagina < paginacao.QuantidadePaginas(); ++pagina) {
      if (pagina > 0) pdf.newPage();
      paginacao.PintaPagina(pintor, pagina);
    }
    pintor.end();
  }
  // Commit can still fail, for example when the final rename is refused, and the reason is
  // reported the same way as an open failure.
  if (!arquivo.commit()) return Falha(caminho, Motivo(arquivo), arquivo.errorString(), erro);
  return true;
}

bool ImprimeLista(const TListaPrecos& lista, QPrinter& impressora, QString* erro) {
  // laid out on the printer's own paper; painted on it at its resolution
  TFormatoPagina formato;
  // The layout takes the printer's full paper size in millimetres; every other TFormatoPagina
  // field keeps its default, including the resolution the layout is measured in.
  formato.TamanhoMm = impressora.pageLayout().fullRect(QPageLayout::Millimeter).size();
  const TPaginacaoLista paginacao(lista, formato);
  // Full-page mode puts the painter's origin at the paper's corner, to match the layout drawn from
  // its own margins.
  impressora.setFullPage(true);
  impressora.setDocName(TituloDocumento(lista));
  impressora.setCreator(QStringLiteral("Tabela de Preços"));
  QPainter pintor;
  if (!pintor.begin(&impressora)) {
    if (erro) *erro = QStringLiteral("Não foi possível iniciar a impressão: a impressora não respondeu.");
    return false;
  }
  // The painter is scaled from layout units to the printer's dots, so a layout measured at one
  // resolution fills the page at another.
  const qreal escala = paginacao.Escala(impressora.resolution());
  pintor.scale(escala, escala);
  int primeira = 1, ultima = paginacao.QuantidadePaginas();
  // QPrinter's page numbers start at 1, and a toPage of 0 means no upper limit. With 10 pages, 3
  // to 0 prints 3..10 and 8 to 20 prints 8..10.
  if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
    primeira = std::max(primeira, impressora.fromPage());
    ultima = std::min(ultima, impressora.toPage() > 0 ? impressora.toPage() : ultima);
  }
  for (int pagina = primeira; pagina <= ultima; ++pagina) {
    if (pagina > primeira) impressora.newPage();
    // The loop counts from 1 like the printer, and the layout's pages start at 0.
    paginacao.PintaPagina(pintor, pagina - 1);
  }
  pintor.end();
  return true;
}
