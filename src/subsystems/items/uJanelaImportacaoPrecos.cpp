/*
 * Guides the import of prices into a price table from rows already read out of a file. The
 * constructor shows the file's first rows, fills the code and price column choices and the
 * first-row spin box from TImportacaoPrecos::Sugere, and clears any result. Conferir builds a
 * TImportacaoPrecos from the rows and the current mapping into FConferencia and lists its outcome;
 * Gravar, enabled only when that comparison has changed rows, writes through FConferencia and
 * closes the dialog with accept. Any change to a column or to the first row resets FConferencia
 * and disables Gravar, so a write always follows a comparison of the choice as it stands.
 */
#include "uJanelaImportacaoPrecos.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "uCursorEspera.h"
#include "uETabPrecos.h"
#include "uExportacaoLista.h"
#include "uLeitorCsv.h"
#include "uLeitorXlsx.h"
#include "uMensagensTalmo.h"
#include "uPaginacaoLista.h"
#include "uTratadorErros.h"

namespace {

constexpr int LinhasDoInicio = 8;    // the file's first rows shown for the choice of columns
constexpr int LinhasListadas = 500;  // the rows of a comparison listed (the counts cover them all)

// A column's letter as spreadsheets name it: 0 -> "A", 26 -> "AA".
QString LetraColuna(int coluna) {
  QString letras;
  // Works in base 26 without a zero digit: for coluna 27, n = 28 gives 'B', then n = 27 / 26 = 1
  // gives 'A', prepended, so "AB".
  for (int n = coluna + 1; n > 0; n = (n - 1) / 26) letras.prepend(QChar(u'A' + (n - 1) % 26));
  return letras;
}

QString TextoCelula(const TCelula& celula) {
  switch (celula.Tipo()) {
    case TTipoCelula::Valor:
      return TPaginacaoLista::FormataPreco(celula.Valor());
    case TTipoCelula::Inteiro:
      return QString::number(celula.Inteiro());
    case TTipoCelula::Data:
      // Keeps only the first ten characters of ParaTextoBr's text, so a cell shows the date
      // without what follows it.
      return celula.Data().ParaTextoBr().left(10);
    default:
      return celula.Texto();
  }
}

// The setup both tables share: read-only cells, whole-row selection, no row numbers.
QTableWidget* Tabela(QWidget* pai, const QString& nome) {
  auto* tabela = new QTableWidget(pai);
  tabela->setObjectName(nome);
  tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabela->verticalHeader()->setVisible(false);
  return tabela;
}

void Celula(QTableWidget& tabela, int linha, int coluna, const QString& texto, bool direita = false) {
  auto* item = new QTableWidgetItem(texto);
  if (direita) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  tabela.setItem(linha, coluna, item);
}

}  // namespace

// MontaCampos must run before MostraInicio, which fills the combo boxes and the spin box that
// MontaCampos creates.
TJanelaImportacaoPrecos::TJanelaImportacaoPrecos(QString tabela, QString arquivo,
                                                 TImportacaoPrecos::TLinhas linhas, QWidget* pai)
    : QDialog(pai), FTabela(std::move(tabela)), FArquivo(std::move(arquivo)), FLinhas(std::move(linhas)) {
  setObjectName(QStringLiteral("frmImportacaoPrecos"));
  setWindowTitle(QStringLiteral("Importar preços - Tabela %1").arg(FTabela));
  setModal(true);
  MontaCampos();
  MostraInicio();
  resize(820, 640);
  FCodigo->setFocus();
}

TJanelaImportacaoPrecos::~TJanelaImportacaoPrecos() = default;

TImportacaoPrecos::TLinhas TJanelaImportacaoPrecos::LeArquivo(const QString& arquivo) {
  // The extension is compared without case, so ".XLSX" is read as a spreadsheet; its cells keep
  // the types the XLSX reader gives them.
  if (arquivo.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return TLeitorXlsx(arquivo).Linhas();
  // Both .csv and .txt go to the CSV reader; any other extension raises ETabPrecos before the file
  // is opened.
  if (!arquivo.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) &&
      !arquivo.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
    throw ETabPrecos(
        QStringLiteral("O arquivo %1 não é uma planilha (.xlsx) nem um CSV (.csv).").arg(arquivo));
  const TLeitorCsv leitor = TLeitorCsv::DoArquivo(arquivo);
  TImportacaoPrecos::TLinhas linhas;
  linhas.reserve(leitor.Linhas().size());
  for (const QStringList& textos : leitor.Linhas()) {
    std::vector<TCelula>& linha = linhas.emplace_back();
    // An empty text becomes a default cell and any other a text cell; each row keeps its own
    // length, so rows may differ in size.
    for (const QString& texto : textos) linha.push_back(texto.isEmpty() ? TCelula() : TCelula(texto));
  }
  return linhas;
}

QString TJanelaImportacaoPrecos::TextoSituacao(TSituacaoPreco situacao) {
  switch (situacao) {
    case TSituacaoPreco::Alterado:
      return QStringLiteral("Alterado");
    case TSituacaoPreco::Inalterado:
      return QStringLiteral("Igual");
    case TSituacaoPreco::Desconhecido:
      return QStringLiteral("Código não está na tabela");
    case TSituacaoPreco::Invalido:
      return QStringLiteral("Preço inválido");
    case TSituacaoPreco::Duplicado:
      return QStringLiteral("Código repetido no arquivo");
  }
  // Reached only for a value outside the five cases, which then gets an empty text.
  return {};
}

void TJanelaImportacaoPrecos::MontaCampos() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Arquivo: %1").arg(FArquivo), this));
  FInicio = Tabela(this, QStringLiteral("tbInicio"));
  // The preview takes no focus, so the tab order skips it.
  FInicio->setFocusPolicy(Qt::NoFocus);
  FInicio->setMaximumHeight(220);
  layout->addWidget(FInicio);

  auto* escolha = new QFormLayout;
  FCodigo = new QComboBox(this);
  FCodigo->setObjectName(QStringLiteral("cbCodigo"));
  FPreco = new QComboBox(this);
  FPreco->setObjectName(QStringLiteral("cbPreco"));
  FPrimeira = new QSpinBox(this);
  FPrimeira->setObjectName(QStringLiteral("edPrimeiraLinha"));
  // The range is 1 to the number of rows, and at least 1 so that a file with no rows still gives a
  // valid range.
  FPrimeira->setRange(1, std::max<int>(1, static_cast<int>(FLinhas.size())));
  auto* rotuloCodigo = new QLabel(QStringLiteral("Coluna do &código:"), this);
  rotuloCodigo->setBuddy(FCodigo);
  auto* rotuloPreco = new QLabel(QStringLiteral("Coluna do &preço:"), this);
  rotuloPreco->setBuddy(FPreco);
  auto* rotuloPrimeira = new QLabel(QStringLiteral("Primeira &linha de dados:"), this);
  rotuloPrimeira->setBuddy(FPrimeira);
  escolha->addRow(rotuloCodigo, FCodigo);
  escolha->addRow(rotuloPreco, FPreco);
  escolha->addRow(rotuloPrimeira, FPrimeira);
  layout->addLayout(escolha);

  FResumo = new QLabel(this);
  FResumo->setObjectName(QStringLiteral("lbResumo"));
  layout->addWidget(FResumo);
  FResultado = Tabela(this, QStringLiteral("tbResultado"));
  FResultado->setColumnCount(5);
  FResultado->setHorizontalHeaderLabels({QStringLiteral("Linha"), QStringLiteral("Código"),
                                         QStringLiteral("Preço atual"), QStringLiteral("Preço no arquivo"),
                                         QStringLiteral("Situação")});
  FResultado->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(FResultado, 1);

  auto* botoes = new QDialogButtonBox(this);
  FConferir = botoes->addButton(QStringLiteral("Con&ferir"), QDialogButtonBox::ActionRole);
  FGravar = botoes->addButton(QStringLiteral("&Gravar"), QDialogButtonBox::AcceptRole);
  QPushButton* cancelar = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
  // With autoDefault off, none of the three becomes the dialog's default button on focus, so Enter
  // does not click one.
  for (QPushButton* b : {FConferir, FGravar, cancelar}) b->setAutoDefault(false);
  // Gravar stays disabled until MostraConferencia finds at least one changed price.
  FGravar->setEnabled(false);
  layout->addWidget(botoes);

  connect(FConferir, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { Confere(); }); });
  connect(FGravar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { Grava(); }); });
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Each of these three changes drops the comparison through Invalida.
  connect(FCodigo, &QComboBox::currentIndexChanged, this, [this] { Invalida(); });
  connect(FPreco, &QComboBox::currentIndexChanged, this, [this] { Invalida(); });
  connect(FPrimeira, &QSpinBox::valueChanged, this, [this] { Invalida(); });
  // Tab goes through the choices, then the buttons, and ends on the result list.
  setTabOrder(FCodigo, FPreco);
  setTabOrder(FPreco, FPrimeira);
  setTabOrder(FPrimeira, FConferir);
  setTabOrder(FConferir, FGravar);
  setTabOrder(FGravar, cancelar);
  setTabOrder(cancelar, FResultado);
}

// The first rows under column letters, and the columns offered with their heading (if any).
void TJanelaImportacaoPrecos::MostraInicio() {
  // The widest row sets the column count, so every cell of a shorter or longer row has a column.
  std::size_t colunas = 0;
  for (const auto& linha : FLinhas) colunas = std::max(colunas, linha.size());
  const int mostradas = std::min<int>(LinhasDoInicio, static_cast<int>(FLinhas.size()));
  FInicio->setColumnCount(static_cast<int>(colunas));
  FInicio->setRowCount(mostradas);
  QStringList letras;
  for (int c = 0; c < static_cast<int>(colunas); ++c) letras << LetraColuna(c);
  FInicio->setHorizontalHeaderLabels(letras);
  // Each row is drawn to its own length; cells past it stay empty.
  for (int l = 0; l < mostradas; ++l)
    for (std::size_t c = 0; c < FLinhas[static_cast<std::size_t>(l)].size(); ++c)
      Celula(*FInicio, l, static_cast<int>(c), TextoCelula(FLinhas[static_cast<std::size_t>(l)][c]));

  // The row just above the suggested first data row is read as the heading, PrimeiraLinha being a
  // 0-based index: data from index 1 takes its titles from row 0.
  const TMapeamentoPrecos sugerido = TImportacaoPrecos::Sugere(FLinhas);
  const std::vector<TCelula>* titulos =
      sugerido.Valido() ? &FLinhas[static_cast<std::size_t>(sugerido.PrimeiraLinha - 1)] : nullptr;
  for (int c = 0; c < static_cast<int>(colunas); ++c) {
    // A column past the end of the heading row has no title and is offered by its letter alone.
    const QString titulo = titulos && static_cast<std::size_t>(c) < titulos->size()
                               ? TextoCelula((*titulos)[static_cast<std::size_t>(c)]).trimmed()
                               : QString();
    // Items read as "B - Preço" or, without a title, "C"; item c is column c, which Mapeamento
    // relies on.
    const QString texto = titulo.isEmpty() ? letras[c] : letras[c] + QStringLiteral(" - ") + titulo;
    FCodigo->addItem(texto);
    FPreco->addItem(texto);
  }
  FCodigo->setCurrentIndex(sugerido.Valido() ? sugerido.ColunaCodigo : 0);
  // Without a suggestion the price is column B, or A when the file has a single column; with no
  // columns min gives -1, which leaves the box with no current item.
  FPreco->setCurrentIndex(sugerido.Valido() ? sugerido.ColunaPreco : std::min<int>(1, FPreco->count() - 1));
  // The spin box counts from 1, so a suggested index of 1 shows 2; without a suggestion the first
  // row is offered.
  FPrimeira->setValue(sugerido.Valido() ? sugerido.PrimeiraLinha + 1 : 1);
  // Called even when setting the values fired no change signal, so the prompt text always shows.
  Invalida();
}

TMapeamentoPrecos TJanelaImportacaoPrecos::Mapeamento() const {
  // Turns the spin box's 1-based row back into the 0-based index; the combo indexes are already
  // column indexes.
  return {FCodigo->currentIndex(), FPreco->currentIndex(), FPrimeira->value() - 1};
}

// A choice changed after a comparison: the comparison no longer says what would be written.
void TJanelaImportacaoPrecos::Invalida() {
  // With FConferencia gone, Grava returns at once, so a comparison of an older choice cannot be
  // written.
  FConferencia.reset();
  FGravar->setEnabled(false);
  FResultado->setRowCount(0);
  FResumo->setText(QStringLiteral("Escolha as colunas e a primeira linha de dados, depois Conferir."));
}

void TJanelaImportacaoPrecos::Confere() {
  const TMapeamentoPrecos mapa = Mapeamento();
  // An invalid mapping stops here with a warning and compares nothing.
  if (!mapa.Valido()) {
    TMensagens::MSG_Atencao(QStringLiteral("Escolha colunas diferentes para o código e para o preço."));
    return;
  }
  {
    TCursorEspera espera;
    FConferencia = std::make_unique<TImportacaoPrecos>(FTabela, FLinhas, mapa);
  }
  MostraConferencia();
}

void TJanelaImportacaoPrecos::MostraConferencia() {
  const TImportacaoPrecos& c = *FConferencia;
  const int alterados = c.Quantidade(TSituacaoPreco::Alterado);
  FResumo->setText(
      QStringLiteral("Alterados: %1   Iguais: %2   Códigos fora da tabela: %3   Preços inválidos: %4   "
                     "Códigos repetidos: %5")
          .arg(alterados)
          .arg(c.Quantidade(TSituacaoPreco::Inalterado))
          .arg(c.Quantidade(TSituacaoPreco::Desconhecido))
          .arg(c.Quantidade(TSituacaoPreco::Invalido))
          .arg(c.Quantidade(TSituacaoPreco::Duplicado)));
  // what is written first, then what is refused; the unchanged rows last
  std::vector<const TLinhaImportada*> linhas;
  for (const TLinhaImportada& l : c.Linhas()) linhas.push_back(&l);
  // The stable sort keeps the file's order within each group: changed rows (weight 0), refused
  // rows of any kind (1), unchanged rows (2).
  std::stable_sort(linhas.begin(), linhas.end(), [](const TLinhaImportada* a, const TLinhaImportada* b) {
    const auto peso = [](TSituacaoPreco s) {
      return s == TSituacaoPreco::Inalterado ? 2 : s == TSituacaoPreco::Alterado ? 0 : 1;
    };
    return peso(a->Situacao) < peso(b->Situacao);
  });
  // Only the first 500 after sorting are listed, so the changed rows show first; the summary
  // counts every row.
  const int listadas = std::min<int>(LinhasListadas, static_cast<int>(linhas.size()));
  FResultado->setRowCount(listadas);
  for (int i = 0; i < listadas; ++i) {
    const TLinhaImportada& l = *linhas[static_cast<std::size_t>(i)];
    // A code not in the table has no current price, so that cell stays blank.
    const bool conhecido = l.Situacao != TSituacaoPreco::Desconhecido;
    Celula(*FResultado, i, 0, QString::number(l.LinhaArquivo), true);
    Celula(*FResultado, i, 1, l.Codigo);
    Celula(*FResultado, i, 2, conhecido ? TPaginacaoLista::FormataPreco(l.PrecoAtual) : QString(), true);
    // A parsed price is formatted only for changed and unchanged rows; for the others the file's
    // own text is shown, so an invalid price reads as it was in the file.
    Celula(*FResultado, i, 3,
           l.Situacao == TSituacaoPreco::Alterado || l.Situacao == TSituacaoPreco::Inalterado
               ? TPaginacaoLista::FormataPreco(l.PrecoNovo)
               : l.TextoPreco,
           true);
    Celula(*FResultado, i, 4, TextoSituacao(l.Situacao));
  }
  FResultado->resizeColumnsToContents();
  // Gravar opens only when the comparison would write at least one price.
  FGravar->setEnabled(alterados > 0);
}

void TJanelaImportacaoPrecos::Grava() {
  // Without a comparison, which Invalida drops on any change, there is nothing to write.
  if (!FConferencia) return;
  try {
    TCursorEspera espera;
    FGravados = FConferencia->Grava();
  } catch (...) {
    Invalida();  // nothing was written; what the store holds now is compared again
    throw;
  }
  TMensagens::MSG_Informacao(
      FGravados == 1 ? QStringLiteral("1 preço gravado na tabela %1.").arg(FTabela)
                     : QStringLiteral("%1 preços gravados na tabela %2.").arg(FGravados).arg(FTabela));
  // accept closes the dialog; the opener can then read the count from Gravados().
  accept();
}
