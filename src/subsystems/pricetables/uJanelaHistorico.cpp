/*
 * A dialog that lists the journal's runs in a read-only grid and, below it, the rows the current
 * run wrote. Recarrega reads the runs into FExecucoes and rebuilds the model in the same order,
 * one row per run, and ExecucaoAtual uses the grid's current row as an index into FExecucoes. A
 * change of current row calls MostraLinhas, which enables undo only for a run not yet undone and
 * fills the lower table with at most 1000 of its rows. Desfaz asks first, runs TDesfazExecucao,
 * sets FDesfez on success, shows conflicts or errors, and then reloads.
 */
#include "uJanelaHistorico.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "uCursorEspera.h"
#include "uDesfazExecucao.h"
#include "uEBancoDados.h"
#include "uFormatoNumero.h"
#include "uGrade.h"
#include "uJornal.h"
#include "uLog.h"
#include "uMensagensTalmo.h"
#include "uTexto.h"

namespace {

// The runs' columns, in the grid's order.
constexpr const char* Titulos[] = {"Nº",       "Data",   "Tipo",    "Descrição", "Tabela",
                                   "Parceiro", "Linhas", "Usuário", "Máquina",   "Situação"};
// Ten titles, so ten columns; the width list in Recarrega has the same ten entries.
constexpr int Colunas = static_cast<int>(std::size(Titulos));

// The model takes ownership of each item once it is appended. Numeric cells are right-aligned.
QStandardItem* Celula(const QString& texto, bool numero = false) {
  auto* item = new QStandardItem(texto);
  item->setEditable(false);
  if (numero) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

TJanelaHistorico::TJanelaHistorico(QWidget* pai) : QDialog(pai) {
  setObjectName(QStringLiteral("frmHistorico"));
  setWindowTitle(QStringLiteral("Histórico"));
  resize(1180, 640);
  auto* camadas = new QVBoxLayout(this);

  // Created with no rows; Recarrega fills it.
  FModelo = new QStandardItemModel(0, Colunas, this);
  for (int c = 0; c < Colunas; ++c) FModelo->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(Titulos[c]));
  FGrade = new TGrade(this);
  FGrade->setObjectName(QStringLiteral("grdExecucoes"));
  FGrade->DefineModelo(FModelo);
  FGrade->DefineTudoSomenteLeitura(true);
  camadas->addWidget(FGrade, 3);

  FResumo = new QLabel(this);
  FResumo->setObjectName(QStringLiteral("lblLinhas"));
  camadas->addWidget(FResumo);
  // The four columns are table, key, before and after; its rows are set by MostraLinhas.
  FLinhas = new QTableWidget(0, 4, this);
  FLinhas->setObjectName(QStringLiteral("grdLinhas"));
  FLinhas->setHorizontalHeaderLabels(
      {QStringLiteral("Tabela"), QStringLiteral("Linha"), QStringLiteral("Antes"), QStringLiteral("Depois")});
  FLinhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FLinhas->setSelectionBehavior(QAbstractItemView::SelectRows);
  FLinhas->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  FLinhas->verticalHeader()->hide();
  // Row height follows the font: its height plus 6 pixels.
  FLinhas->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  FLinhas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  camadas->addWidget(FLinhas, 2);

  auto* botoes = new QHBoxLayout;
  FDesfazer = new QPushButton(QStringLiteral("&Desfazer execução"), this);
  FDesfazer->setObjectName(QStringLiteral("btnDesfazer"));
  auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  fechar->setObjectName(QStringLiteral("btnFechar"));
  botoes->addStretch();
  botoes->addWidget(FDesfazer);
  botoes->addWidget(fechar);
  camadas->addLayout(botoes);
  // Without autoDefault, Enter inside the dialog presses neither button, so it cannot close the
  // window or start an undo by accident.
  FDesfazer->setAutoDefault(false);
  fechar->setAutoDefault(false);

  // the filter row by keys: Ctrl+F to the current column's cell, Tab through the others
  auto* filtrar = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  connect(filtrar, &QShortcut::activated, this, [this] { FGrade->FocaFiltro(); });
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  connect(FDesfazer, &QPushButton::clicked, this, [this] { Desfaz(); });
  // Every new current row refreshes the lower table and the undo button.
  connect(FGrade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { MostraLinhas(); });
  // Loading here means the window opens with the first run already shown.
  Recarrega();
  FGrade->setFocus();
}

QString TJanelaHistorico::Situacao(const TExecucaoJornal& execucao) {
  // DesfeitaPor is checked first. A run that undid run 5 and was later undone by run 9 shows only
  // "desfeita pela 9".
  if (execucao.DesfeitaPor) return QStringLiteral("desfeita pela %1").arg(execucao.DesfeitaPor);
  if (execucao.Desfaz) return QStringLiteral("desfaz a %1").arg(execucao.Desfaz);
  return QString();
}

// An image that did not exist shows a dash. An image that existed without a price shows an empty
// cell, which keeps the two cases apart.
QString TJanelaHistorico::TextoPreco(const std::optional<TMoeda>& preco, bool existia) {
  if (!existia) return QStringLiteral("—");
  return preco ? TFormatoNumero(QStringLiteral(",0.00##")).Formata(*preco) : QString();
}

void TJanelaHistorico::Recarrega() {
  // The wait cursor lasts for the whole reload, the grid rebuild included.
  TCursorEspera espera;
  try {
    FExecucoes = TConsultaJornal::Execucoes();
  } catch (const EBancoDados& e) {
    EBancoDados::RegistraDetalhe(e, QStringLiteral("Histórico"));
    FExecucoes.clear();
    FResumo->setText(QStringLiteral("O histórico não pôde ser lido: %1").arg(e.Mensagem()));
  }
  // The model is emptied even after a failed read, so no rows from the previous read remain.
  FModelo->removeRows(0, FModelo->rowCount());
  for (const TExecucaoJornal& e : FExecucoes) {
    FModelo->appendRow({Celula(QString::number(e.Numero), true), Celula(e.DataHora.ParaTextoBr()),
                        Celula(e.Tipo), Celula(e.Descricao), Celula(e.Tabela), Celula(e.Parceiro),
                        Celula(QString::number(e.Linhas), true), Celula(e.Usuario), Celula(e.Maquina),
                        Celula(Situacao(e))});
  }
  const QList<int> larguras = {40, 130, 80, 290, 50, 120, 50, 80, 100, 120};
  for (int c = 0; c < Colunas; ++c) FGrade->AjustaLarguraColuna(c, larguras[c]);
  if (!FExecucoes.empty()) FGrade->DefineLinhaAtual(0);
  // Called directly because setting row 0 again, or an empty list, may not emit a row change.
  MostraLinhas();
}

const TExecucaoJornal* TJanelaHistorico::ExecucaoAtual() const {
  const int linha = FGrade->LinhaAtual();
  // No current row (-1) or a row past the runs gives nullptr, and callers then show or undo
  // nothing.
  return linha >= 0 && linha < static_cast<int>(FExecucoes.size())
             ? &FExecucoes[static_cast<std::size_t>(linha)]
             : nullptr;
}

void TJanelaHistorico::MostraLinhas() {
  const TExecucaoJornal* execucao = ExecucaoAtual();
  // Undo is off when no run is current and when the run was already undone.
  FDesfazer->setEnabled(execucao && !execucao->DesfeitaPor);
  FLinhas->setRowCount(0);
  if (!execucao) {
    // With runs but none current, the summary is cleared. With no runs, a read-error text set by
    // Recarrega is kept, and only an empty summary gets "Nenhuma execução guardada."
    if (!FExecucoes.empty()) FResumo->clear();
    if (FExecucoes.empty() && FResumo->text().isEmpty())
      FResumo->setText(QStringLiteral("Nenhuma execução guardada."));
    return;
  }
  // At most this many rows are read. For a run of 1500 rows the summary adds ", as 1000 primeiras
  // abaixo".
  constexpr int Mostradas = 1000;
  std::vector<TLinhaJornal> linhas;
  try {
    linhas = TConsultaJornal::Linhas(execucao->Numero, Mostradas);
  } catch (const EBancoDados& e) {
    EBancoDados::RegistraDetalhe(e, QStringLiteral("Histórico"));
    FResumo->setText(QStringLiteral("As linhas da execução %1 não puderam ser lidas.").arg(execucao->Numero));
    // The lower table stays empty, because it was cleared above, and the summary reports the
    // failure.
    return;
  }
  FResumo->setText(
      QStringLiteral("Execução %1: %2 linha(s)%3%4")
          .arg(execucao->Numero)
          .arg(execucao->Linhas)
          .arg(execucao->Linhas > Mostradas ? QStringLiteral(", as %1 primeiras abaixo").arg(Mostradas)
                                            : QString(),
               execucao->Parametros.isEmpty() ? QString() : QStringLiteral(" — ") + execucao->Parametros));
  FLinhas->setRowCount(static_cast<int>(linhas.size()));
  for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
    const TLinhaJornal& l = linhas[static_cast<std::size_t>(i)];
    // Existence is passed apart from the value, so an absent image shows a dash rather than an
    // empty cell.
    const bool antes = l.Antes.has_value(), depois = l.Depois.has_value();
    FLinhas->setItem(i, 0, new QTableWidgetItem(TJornal::NomeDasLinhas(l.Tabela)));
    FLinhas->setItem(i, 1, new QTableWidgetItem(l.Chave.join(QStringLiteral(" / "))));
    FLinhas->setItem(i, 2, new QTableWidgetItem(TextoPreco(l.Antes, antes)));
    FLinhas->setItem(i, 3, new QTableWidgetItem(TextoPreco(l.Depois, depois)));
  }
}

void TJanelaHistorico::Desfaz() {
  const TExecucaoJornal* execucao = ExecucaoAtual();
  // Repeats the button's enabled rule in case the call comes some other way.
  if (!execucao || execucao->DesfeitaPor) return;
  // The number is kept by value for the log line; the pointer into FExecucoes is not used after
  // the undo.
  const int numero = execucao->Numero;
  if (!TMensagens::MSG_Conf_Geral(QStringLiteral("Desfazer a execução %1 (%2)?\nAs %3 linha(s) que ela "
                                                 "gravou voltam a ser como eram antes dela.")
                                      .arg(numero)
                                      .arg(execucao->Descricao)
                                      .arg(execucao->Linhas)))
    return;
  try {
    int desfazer = 0;
    {
      // The inner scope restores the cursor before any message box appears.
      TCursorEspera espera;
      // The number returned goes into the log line as the run the undo itself recorded in the
      // history.
      desfazer = TDesfazExecucao(numero).Executa();
    }
    // Set only on success; the window's owner reads it through Desfez().
    FDesfez = true;
    if (LogMensagens)
      LogMensagens->Texto().Ok(
          QStringLiteral("Execução %1 desfeita (execução %2 do histórico)").arg(numero).arg(desfazer));
  } catch (const EConflitoDesfazer& e) {
    QString lista = e.Linhas().join(u'\n');
    TMensagens::MSG_Atencao(e.Mensagem() + QStringLiteral("\n\n") + lista);
  } catch (const ETabPrecos& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Desfazer execução"));
    TMensagens::MSG_Erro(e.Mensagem());
  }
  // Reloads after a success or a handled failure, so the states and the undo button match the
  // store.
  Recarrega();
}
