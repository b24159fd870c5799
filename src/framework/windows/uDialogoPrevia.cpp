/*
 * Builds the preview dialog from a TResumoPrevia and runs the whole confirm flow around it.
 * Confirma switches the window's own fields off and runs the job inside the window's wait state
 * through TPreviaExecucao::Calcula, which is handed the run as a callback. Only when a summary
 * comes back does it open the dialog modally; it then switches the fields back on and restores the
 * focus. The constructor stacks a bold header, the totals form built by MontaTotais and three
 * tabbed grids built by NovaPagina. Totais and Linhas read those same widgets back as text, so
 * they return exactly what the person sees.
 */
#include "uDialogoPrevia.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "uFormatoNumero.h"
#include "uJanelaBase.h"
#include "uProgressoJanela.h"

namespace {

// Counts go through TMoeda::DeInteiro so that one formatter type serves both counts and prices;
// this pattern groups thousands and shows no decimals.
const TFormatoNumero FormatoQuantidade(u",0");
// prices carry four places; two are always shown, the others when they are not zero
const TFormatoNumero FormatoPreco(u",0.00##;-,0.00##");
// Variations always carry a sign, and zero has its own pattern with no sign.
const TFormatoNumero FormatoVariacao(u"+,0.00##;-,0.00##;0.00");
const QString Seta = QStringLiteral(" → ");
const QString SemLinha = QStringLiteral("—");  // the item has no row on that side

QString Quantidade(int n) { return FormatoQuantidade.Formata(TMoeda::DeInteiro(n)); }
// An empty optional shows the dash instead of a price.
QString Preco(const std::optional<TMoeda>& valor) { return valor ? FormatoPreco.Formata(*valor) : SemLinha; }

// The object name lets the buttons be found by findChild; the minimum width gives both buttons at
// least the same width.
QPushButton* NovoBotao(const QString& legenda, const char* nome, QWidget* pai) {
  auto* botao = new QPushButton(legenda, pai);
  botao->setObjectName(QString::fromLatin1(nome));
  botao->setMinimumWidth(90);
  return botao;
}

}  // namespace

// The layout runs top to bottom: header, totals, tabs, then the button row. Nothing is written
// here; the dialog only shows the summary it was given.
TDialogoPrevia::TDialogoPrevia(const QString& titulo, const QString& descricao, const TResumoPrevia& resumo,
                               QWidget* pai)
    : QDialog(pai) {
  setObjectName(QStringLiteral("dlgPrevia"));
  setWindowTitle(QStringLiteral("Prévia - ") + titulo);
  auto* camadas = new QVBoxLayout(this);
  auto* cabecalho = new QLabel(descricao, this);
  QFont negrito = cabecalho->font();
  negrito.setBold(true);
  cabecalho->setFont(negrito);
  camadas->addWidget(cabecalho);
  // The totals come before the tabs, and so does the "nothing changes" label that MontaTotais may
  // add.
  MontaTotais(resumo, *camadas);

  FPaginas = new QTabWidget(this);
  FPaginas->setObjectName(QStringLiteral("tabPrevia"));
  // The "Tabela" column appears only when the summary spans more than one price list; all three
  // pages use the same flag, so their columns match.
  const bool comLista = resumo.Listas > 1;
  FPaginas->addTab(
      NovaPagina(QStringLiteral("Primeiras"), QStringLiteral("Primeiras linhas"), resumo.Primeiras, comLista),
      QStringLiteral("&Primeiras linhas"));
  FPaginas->addTab(
      NovaPagina(QStringLiteral("Altas"), QStringLiteral("Maiores altas"), resumo.MaioresAltas, comLista),
      QStringLiteral("Maiores &altas"));
  FPaginas->addTab(
      NovaPagina(QStringLiteral("Baixas"), QStringLiteral("Maiores baixas"), resumo.MaioresBaixas, comLista),
      QStringLiteral("Maiores &baixas"));
  // When nothing changes, the pages are hidden and MontaTotais has already added the "Nenhum
  // preço" label in their place.
  FPaginas->setVisible(resumo.MudaAlgo());
  camadas->addWidget(FPaginas, 1);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  FConfirmar = NovoBotao(QStringLiteral("&Confirmar"), "btnConfirmar", this);
  FConfirmar->setToolTip(QStringLiteral("Executa e grava o que a prévia mostra"));
  // As the default button, Confirmar takes Enter; Esc rejects a QDialog, which here means going
  // back.
  FConfirmar->setDefault(true);
  FVoltar = NovoBotao(QStringLiteral("&Voltar"), "btnVoltar", this);
  FVoltar->setToolTip(QStringLiteral("Volta à janela anterior sem gravar nada (Esc)"));
  botoes->addWidget(FConfirmar);
  botoes->addWidget(FVoltar);
  camadas->addLayout(botoes);
  connect(FConfirmar, &QPushButton::clicked, this, &QDialog::accept);
  connect(FVoltar, &QPushButton::clicked, this, &QDialog::reject);
  // Tab walks Confirmar, then Voltar, then the tab bar; the grids take no focus.
  setTabOrder(FConfirmar, FVoltar);
  setTabOrder(FVoltar, FPaginas);
  setMinimumWidth(520);
}

// Each value label keeps its caption as its accessible name; Totais rebuilds the "rótulo: valor"
// lines from that, in the order of this array.
void TDialogoPrevia::MontaTotais(const TResumoPrevia& resumo, QVBoxLayout& camadas) {
  auto* totais = new QFormLayout;
  const std::pair<QString, QString> linhas[] = {
      {QStringLiteral("Preços alterados"), Quantidade(resumo.Alteradas)},
      {QStringLiteral("Itens incluídos"), Quantidade(resumo.Incluidas)},
      {QStringLiteral("Itens excluídos"), Quantidade(resumo.Excluidas)},
      {QStringLiteral("Sem alteração"), Quantidade(resumo.Inalteradas)},
      {QStringLiteral("Soma dos preços"),
       FormatoPreco.Formata(resumo.SomaAntes) + Seta + FormatoPreco.Formata(resumo.SomaDepois)}};
  for (const auto& [rotulo, valor] : linhas) {
    auto* texto = new QLabel(valor, this);
    texto->setAccessibleName(rotulo);
    totais->addRow(rotulo + u':', texto);
    FTotais << texto;
  }
  camadas.addLayout(totais);
  // This label is created only when the summary changes nothing, matching the hidden tabs.
  if (!resumo.MudaAlgo()) {
    auto* nada = new QLabel(QStringLiteral("Nenhum preço será alterado."), this);
    nada->setObjectName(QStringLiteral("lblNada"));
    camadas.addWidget(nada);
  }
}

// The grid has one row per summary line and three or four columns. Every cell is filled, so Linhas
// can read each item without a null check.
QTableWidget* TDialogoPrevia::NovaPagina(const QString& nome, const QString& legenda,
                                         const std::vector<TLinhaPrevia>& linhas, bool comLista) {
  QStringList colunas{QStringLiteral("Código"), QStringLiteral("Antes → depois"), QStringLiteral("Variação")};
  if (comLista) colunas.prepend(QStringLiteral("Tabela"));
  auto* grade = new QTableWidget(static_cast<int>(linhas.size()), static_cast<int>(colunas.size()), this);
  grade->setObjectName(QStringLiteral("grd") + nome);
  grade->setAccessibleName(legenda);
  grade->setHorizontalHeaderLabels(colunas);
  grade->verticalHeader()->hide();
  grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade->setSelectionMode(QAbstractItemView::NoSelection);
  grade->setFocusPolicy(Qt::NoFocus);  // all its rows in sight: nothing to walk
  grade->horizontalHeader()->setStretchLastSection(true);
  for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
    const TLinhaPrevia& l = linhas[static_cast<std::size_t>(i)];
    QStringList celulas{l.Item, Preco(l.Antes) + Seta + Preco(l.Depois),
                        FormatoVariacao.Formata(l.Variacao())};
    if (comLista) celulas.prepend(l.Lista);
    for (int c = 0; c < celulas.size(); ++c) {
      auto* celula = new QTableWidgetItem(celulas[c]);
      // This right-aligns the last two columns, before/after and variation. With three columns
      // that is columns 1 and 2; with four it is columns 2 and 3, so "Tabela" and "Código" stay
      // left-aligned.
      if (c > 0 && c >= celulas.size() - 2) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grade->setItem(i, c, celula);
    }
  }
  grade->resizeColumnsToContents();
  // tall enough for every row a summary keeps: nothing to scroll to, by mouse or by keys
  grade->setMinimumHeight(grade->horizontalHeader()->sizeHint().height() +
                          grade->verticalHeader()->defaultSectionSize() * TPreviaExecucao::Destaques +
                          2 * grade->frameWidth());
  return grade;
}

// The lines come in the order the labels were created: the four counts, then the sum of the
// prices.
QStringList TDialogoPrevia::Totais() const {
  QStringList textos;
  for (const QLabel* t : FTotais) textos << t->accessibleName() + QStringLiteral(": ") + t->text();
  return textos;
}

// An unknown page name finds no grid and returns an empty list.
QStringList TDialogoPrevia::Linhas(const QString& pagina) const {
  QStringList textos;
  const auto* grade = findChild<QTableWidget*>(QStringLiteral("grd") + pagina);
  if (!grade) return textos;
  for (int i = 0; i < grade->rowCount(); ++i) {
    QStringList celulas;
    for (int c = 0; c < grade->columnCount(); ++c) celulas << grade->item(i, c)->text();
    textos << celulas.join(u'|');
  }
  return textos;
}

// The focus is put on Confirmar after the base handling on every showing, so Enter confirms at
// once.
void TDialogoPrevia::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FConfirmar->setFocus(Qt::OtherFocusReason);
}

// Whatever the outcome, the window's fields are switched back on and its focus returns once the
// dialog closes. The result is false when the run failed or the person went back.
bool TDialogoPrevia::Confirma(TJanelaBase& janela, const TPedidoPrevia& pedido) {
  // A guarded pointer, so that the focus is not restored to a widget destroyed during the run.
  const QPointer<QWidget> foco = janela.focusWidget();
  if (pedido.Habilita) pedido.Habilita(false);
  std::optional<TResumoPrevia> resumo;
  {
    TProgressoJanela progresso(janela);
    bool falhou = false;
    // This runs with maximum 0, no pause and an empty final text, on the status panel the request
    // names. An exception that escapes the lambda is handled and logged by ExecutaComEspera.
    janela.ExecutaComEspera(
        QStringLiteral("Aguarde, preparando a prévia..."), 0,
        [&] {
          try {
            // Calcula is handed the run as a callback. The callback reports success, and after a
            // successful run it lets the window restore its in-memory rows through AoDesfazer.
            resumo = pedido.Previa.Calcula([&] {
              falhou = !pedido.Execucao(&progresso);
              if (!falhou && pedido.AoDesfazer) pedido.AoDesfazer();
              return !falhou;
            });
          } catch (...) {
            // The exception is swallowed only when the run itself reported failure; resumo then
            // stays empty and no dialog is shown.
            if (!falhou) throw;  // a run that reported failure has written its reason to the log
          }
        },
        pedido.Painel, 0, QString());
  }
  bool confirmada = false;
  // Without a summary, nothing is shown and the result stays false.
  if (resumo) {
    TDialogoPrevia dialogo(pedido.Titulo, pedido.Descricao, *resumo, &janela);
    confirmada = dialogo.exec() == QDialog::Accepted;
  }
  if (pedido.Habilita) pedido.Habilita(true);
  if (foco) foco->setFocus(Qt::OtherFocusReason);
  return confirmada;
}
