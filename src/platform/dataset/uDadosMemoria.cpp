/*
 * Keeps a table in memory as typed columns (TCampo) indexed by physical row, with FChegada listing
 * the live rows in arrival order and FVisao holding the filtered, sorted subset that users
 * navigate; FPosicao is the reverse map from physical row to view row and is rebuilt lazily.
 * Editing works on one physical row, FLinhaEditada: an insertion adds the row at once and removes
 * it on cancel, while an edit saves each field's old cell on its first write. Every change goes
 * through Avisa(): while controls are suspended or a bulk load runs, only FMudouSuspenso is set,
 * and RetomaControles or TerminaCarga later send one reset. Key indices are cached in FIndices by
 * field list and case mode, kept current on post and delete, and dropped whenever values change
 * wholesale. A bulk load must run IniciaCarga, then NovaLinhaCarga and the Carga calls for each
 * row, then TerminaCarga.
 */
#include "uDadosMemoria.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaMethod>
#include <algorithm>

#include "uExpressaoFiltro.h"
#include "uIndiceChaves.h"

namespace {

// Splits a ';' list and trims each piece, dropping empty and blank pieces: " A; ;B;" gives
// {"A","B"}.
QStringList SeparaNomes(const QString& nomes) {
  QStringList lista;
  for (const QString& nome : nomes.split(u';', Qt::SkipEmptyParts)) {
    const QString limpo = nome.trimmed();
    if (!limpo.isEmpty()) lista << limpo;
  }
  return lista;
}

}  // namespace

TDadosMemoria::TDadosMemoria(QObject* parent) : QObject(parent) {}

TDadosMemoria::~TDadosMemoria() = default;

// ---------- field definitions

TCampo& TDadosMemoria::NovoCampo(const QString& nome, TTipoCampo tipo, int tamanho) {
  if (Editando()) throw EErroDados(QStringLiteral("Não é possível criar campos durante a edição"));
  // The uniqueness key is trimmed and case-folded, so "Nome" and " NOME" collide; indices are
  // dense and follow creation order, and FNomesExatos keeps the trimmed spelling for the fast
  // lookup.
  const QString chave = nome.trimmed().toCaseFolded();
  if (chave.isEmpty()) throw EErroDados(QStringLiteral("Nome de campo vazio"));
  if (FNomes.contains(chave)) throw EErroDados(QStringLiteral("Campo %1 já existe").arg(nome));
  const int indice = QuantidadeCampos();
  FCampos.push_back(std::unique_ptr<TCampo>(new TCampo(this, nome.trimmed(), tipo, tamanho, indice)));
  FNomes.insert(chave, indice);
  FNomesExatos.insert(FCampos.back()->Nome(), indice);
  return *FCampos.back();
}

TCampo& TDadosMemoria::AdicionaCampoTexto(const QString& nome, int tamanho) {
  // Sizing the new column to FLinhasAlocadas keeps later writes at existing physical rows in
  // range; the controls are reset because the column count changed.
  TCampo& campo = NovoCampo(nome, TTipoCampo::Texto, std::max(tamanho, 0));
  campo.Redimensiona(FLinhasAlocadas);
  if (Ativo()) ReiniciaControles();
  return campo;
}

TCampo& TDadosMemoria::AdicionaCampoInteiro(const QString& nome) {
  TCampo& campo = NovoCampo(nome, TTipoCampo::Inteiro, 0);
  campo.Redimensiona(FLinhasAlocadas);
  if (Ativo()) ReiniciaControles();
  return campo;
}

TCampo& TDadosMemoria::AdicionaCampoReal(const QString& nome) {
  TCampo& campo = NovoCampo(nome, TTipoCampo::Real, 0);
  campo.Redimensiona(FLinhasAlocadas);
  if (Ativo()) ReiniciaControles();
  return campo;
}

TCampo& TDadosMemoria::AdicionaCampoData(const QString& nome) {
  TCampo& campo = NovoCampo(nome, TTipoCampo::Data, 0);
  campo.Redimensiona(FLinhasAlocadas);
  if (Ativo()) ReiniciaControles();
  return campo;
}

TCampo& TDadosMemoria::AdicionaCampoLogico(const QString& nome) {
  TCampo& campo = NovoCampo(nome, TTipoCampo::Logico, 0);
  campo.Redimensiona(FLinhasAlocadas);
  if (Ativo()) ReiniciaControles();
  return campo;
}

TCampo& TDadosMemoria::AdicionaCampoPesquisa(const QString& nome, int tamanho, const QString& chaves,
                                             TDadosMemoria& outro, const QString& chavesOutro,
                                             const QString& resultado) {
  // Both lists are resolved before anything is created, so an unknown name throws with no field
  // added; the CampoPorNome call on `outro` is made only for its check.
  const auto locais = CamposDaLista(chaves);
  const auto remotos = outro.CamposDaLista(chavesOutro);
  outro.CampoPorNome(resultado);
  if (locais.empty() || locais.size() != remotos.size()) {
    throw EErroDados(QStringLiteral("Chaves do campo de pesquisa %1 não correspondem").arg(nome));
  }
  // The lookup field gets no Redimensiona here, unlike the stored kinds.
  TCampo& campo = NovoCampo(nome, TTipoCampo::Texto, std::max(tamanho, 0));
  // The local keys are kept as a split list, while the other table's keys and the result field are
  // kept as the raw text.
  campo.FPesquisa.chaves = SeparaNomes(chaves);
  campo.FPesquisa.outro = &outro;
  campo.FPesquisa.chavesOutro = chavesOutro;
  campo.FPesquisa.resultado = resultado;
  if (Ativo()) ReiniciaControles();
  return campo;
}

void TDadosMemoria::RemoveCampos() {
  // Order matters: Fecha cancels a pending edit while the fields still exist, and the order list
  // and filter expression point into FCampos, so they are dropped before it. FVersaoCampos is
  // increased so holders of cached TCampo pointers can tell.
  Fecha();
  LimpaLinhas();
  FCamposOrdem.clear();
  FExpressao.reset();
  FCampos.clear();
  FNomes.clear();
  FNomesExatos.clear();
  ++FVersaoCampos;
}

TCampo& TDadosMemoria::Campo(int indice) const {
  if (indice < 0 || indice >= QuantidadeCampos()) {
    throw EErroDados(QStringLiteral("Índice de campo fora do intervalo: %1").arg(indice));
  }
  return *FCampos[static_cast<size_t>(indice)];
}

TCampo* TDadosMemoria::ProcuraCampo(const QString& nome) const {
  // Callers mostly spell a name as it was defined: that costs one hash, no new text.
  const auto exato = FNomesExatos.constFind(nome);
  if (exato != FNomesExatos.constEnd()) return FCampos[static_cast<size_t>(*exato)].get();
  const auto it = FNomes.constFind(nome.trimmed().toCaseFolded());
  return it == FNomes.constEnd() ? nullptr : FCampos[static_cast<size_t>(*it)].get();
}

TCampo& TDadosMemoria::CampoPorNome(const QString& nome) const {
  TCampo* campo = ProcuraCampo(nome);
  if (!campo) throw EErroDados(QStringLiteral("Campo '%1' não encontrado").arg(nome));
  return *campo;
}

std::vector<TCampo*> TDadosMemoria::CamposDaLista(const QString& nomes) const {
  std::vector<TCampo*> campos;
  for (const QString& nome : SeparaNomes(nomes)) campos.push_back(&CampoPorNome(nome));
  return campos;
}

// ---------- life cycle

void TDadosMemoria::LimpaLinhas() {
  for (auto& campo : FCampos) campo->Limpa();
  FLinhasFisicas = 0;
  FLinhasAlocadas = 0;
  // Swapping with empty vectors frees the capacity too, not only the size.
  std::vector<std::uint8_t>().swap(FVivo);
  std::vector<int>().swap(FChegada);
  std::vector<int>().swap(FVisao);
  std::vector<int>().swap(FPosicao);
  FPosicaoSuja = true;
  FAtual = -1;
  FFim = FInicio = true;
  FLinhaEditada = -1;
  FCopia.clear();
  FGuardado.clear();
  // A new generation makes every bookmark taken before this call fail MarcadorValido.
  ++FGeracao;
  DescartaIndices();
}

void TDadosMemoria::PreparaOrdemEFiltro() {
  // Throws on an unknown order field before any state changes; the filter expression is built only
  // when filtering is on and the text is not blank.
  FCamposOrdem = CamposDaLista(FOrdem);
  FExpressao.reset();
  if (FFiltrado && !FFiltro.trimmed().isEmpty())
    FExpressao = std::make_unique<TExpressaoFiltro>(FFiltro, this);
}

void TDadosMemoria::CriaDados() {
  // Cancelling first leaves no edited row pointing at the rows about to be dropped; EstadoMudou is
  // sent only when the state really changed, but the reset always happens.
  if (Editando()) Cancela();
  PreparaOrdemEFiltro();
  LimpaLinhas();
  const bool mudouEstado = FEstado != TEstadoDados::Navegacao;
  FEstado = TEstadoDados::Navegacao;
  ReiniciaControles();
  if (mudouEstado && Avisa()) emit EstadoMudou(FEstado);
}

void TDadosMemoria::Abre() {
  if (Ativo()) return;
  PreparaOrdemEFiltro();
  FEstado = TEstadoDados::Navegacao;
  // The view is rebuilt because the order or filter may have changed while the table was closed.
  ReconstroiVisao();
  FAtual = FVisao.empty() ? -1 : 0;
  FInicio = true;
  FFim = FVisao.empty();
  ReiniciaControles();
  if (Avisa()) emit EstadoMudou(FEstado);
}

void TDadosMemoria::Fecha() {
  if (!Ativo()) return;
  if (Editando()) Cancela();
  FEstado = TEstadoDados::Fechado;
  ReiniciaControles();
  if (Avisa()) emit EstadoMudou(FEstado);
}

void TDadosMemoria::Esvazia() {
  ExigeAtivo();
  if (Editando()) Cancela();
  LimpaLinhas();
  ReiniciaControles();
}

void TDadosMemoria::ExigeAtivo() const {
  if (!Ativo()) throw EErroDados(QStringLiteral("Operação não permitida com os dados fechados"));
}

void TDadosMemoria::ExigeNavegacao() const {
  ExigeAtivo();
  if (Editando()) throw EErroDados(QStringLiteral("Operação não permitida durante a edição"));
}

void TDadosMemoria::VerificaNavegacao() {
  ExigeAtivo();
  if (Editando()) Grava();
}

// ---------- rows and the view

int TDadosMemoria::NovaLinhaFisica() {
  // Example with BlocoLinhas 1024: the first row makes FLinhasAlocadas 1+1023 = 1024, so rows 2 to
  // 1024 cost no resize, and row 1025 raises it to 2048. Callers add the row to FChegada and the
  // view themselves.
  const int linha = FLinhasFisicas++;
  // Columns grow by blocks of rows: a load of a wide table would otherwise pay one call per field
  // and row just for room.
  if (FLinhasFisicas > FLinhasAlocadas) {
    FLinhasAlocadas = FLinhasFisicas + BlocoLinhas - 1;
    for (auto& campo : FCampos) campo->Redimensiona(FLinhasAlocadas);
  }
  FVivo.push_back(1);
  FPosicaoSuja = true;
  return linha;
}

// The physical slot is never reused: it is only marked dead, and FLinhasFisicas keeps counting
// until LimpaLinhas. Searching FChegada from the end finds a just-appended row at once.
void TDadosMemoria::LiberaLinha(int fisica) {
  for (auto& campo : FCampos) campo->LiberaNa(fisica);
  FVivo[static_cast<size_t>(fisica)] = 0;
  const auto it = std::find(FChegada.rbegin(), FChegada.rend(), fisica);
  if (it != FChegada.rend()) FChegada.erase(std::next(it).base());
  FPosicaoSuja = true;
}

bool TDadosMemoria::LinhaViva(int linhaFisica) const {
  return linhaFisica >= 0 && linhaFisica < FLinhasFisicas && FVivo[static_cast<size_t>(linhaFisica)] != 0;
}

bool TDadosMemoria::PassaFiltro(int fisica) const { return !FExpressao || FExpressao->Avalia(fisica); }

bool TDadosMemoria::AntesNaOrdem(int a, int b) const {
  // Compares field by field in FCamposOrdem; equal keys answer false, so the stable sort keeps
  // arrival order among ties.
  for (const TCampo* campo : FCamposOrdem) {
    const int c = campo->ComparaNa(a, b);
    if (c != 0) return c < 0;
  }
  return false;
}

void TDadosMemoria::ReconstroiVisao() {
  FVisao.clear();
  FVisao.reserve(FChegada.size());
  // Starts from FChegada, so with no order fields the view is in arrival order.
  for (int fisica : FChegada) {
    if (PassaFiltro(fisica)) FVisao.push_back(fisica);
  }
  if (!FCamposOrdem.empty()) {
    std::stable_sort(FVisao.begin(), FVisao.end(), [this](int a, int b) { return AntesNaOrdem(a, b); });
  }
  FPosicaoSuja = true;
}

int TDadosMemoria::PosicaoOrdenada(int fisica) const {
  // upper_bound places the row after every row with equal keys. It needs FVisao sorted and must
  // not find the row itself in it, which is why Reposiciona erases the row first.
  const auto it = std::upper_bound(FVisao.begin(), FVisao.end(), fisica,
                                   [this](int a, int b) { return AntesNaOrdem(a, b); });
  return static_cast<int>(it - FVisao.begin());
}

void TDadosMemoria::InsereNaVisao(int linha, int fisica) {
  const bool avisa = Avisa();
  // The begin/end signal pair brackets the change; while suspended only the flag is set, for the
  // later reset.
  if (avisa) emit InicioInsercao(linha);
  FVisao.insert(FVisao.begin() + linha, fisica);
  FPosicaoSuja = true;
  if (avisa)
    emit FimInsercao();
  else
    FMudouSuspenso = true;
}

void TDadosMemoria::RemoveDaVisao(int linha) {
  const bool avisa = Avisa();
  if (avisa) emit InicioRemocao(linha);
  FVisao.erase(FVisao.begin() + linha);
  FPosicaoSuja = true;
  if (avisa)
    emit FimRemocao();
  else
    FMudouSuspenso = true;
}

void TDadosMemoria::AtualizaPosicoes() const {
  if (!FPosicaoSuja) return;
  // Costs one pass over all physical rows, so it runs only when FPosicaoSuja is set. Example:
  // FVisao {4,1} gives FPosicao[4]=0 and FPosicao[1]=1; dead or filtered rows stay -1.
  FPosicao.assign(static_cast<size_t>(FLinhasFisicas), -1);
  for (size_t i = 0; i < FVisao.size(); ++i) FPosicao[static_cast<size_t>(FVisao[i])] = static_cast<int>(i);
  FPosicaoSuja = false;
}

int TDadosMemoria::LinhaVisao(int linhaFisica) const {
  if (!LinhaViva(linhaFisica)) return -1;
  AtualizaPosicoes();
  return FPosicao[static_cast<size_t>(linhaFisica)];
}

// A posted record leaves the view when the filter rejects it and otherwise takes its
// place in the current order.
void TDadosMemoria::Reposiciona() {
  const int fisica = FVisao[static_cast<size_t>(FAtual)];
  if (!PassaFiltro(fisica)) {
    RemoveDaVisao(FAtual);
    // Example: three rows with the current row 2 filtered out gives min(2,1) = 1; an emptied view
    // gives -1.
    FAtual = std::min(FAtual, QuantidadeRegistros() - 1);
    FFim = FInicio = FVisao.empty();
    if (Avisa()) emit RegistroAtualMudou(FAtual);
    return;
  }
  if (FCamposOrdem.empty()) return;
  const int de = FAtual;
  // A row still in order between its neighbours stays put, so that posting a row whose sort keys
  // did not change never moves it past rows of equal keys (a walk with Proximo would skip them).
  const int total = static_cast<int>(FVisao.size());
  if ((de == 0 || !AntesNaOrdem(fisica, FVisao[static_cast<size_t>(de - 1)])) &&
      (de + 1 >= total || !AntesNaOrdem(FVisao[static_cast<size_t>(de + 1)], fisica)))
    return;
  // The row is taken out only to find its target without notifying anyone, then put back. Example:
  // keys [A,B,C,D] with row 0 changed to C gives upper_bound 2 among [B,C,D], so the row ends as
  // [B,C,C',D].
  FVisao.erase(FVisao.begin() + de);
  const int para = PosicaoOrdenada(fisica);
  FVisao.insert(FVisao.begin() + de, fisica);
  if (para == de) return;
  const bool avisa = Avisa();
  // When moving down, beginMoveRows counts the destination among the old rows, so it is para+1: in
  // the example above that is InicioMovimento(0,3).
  if (avisa) emit InicioMovimento(de, para > de ? para + 1 : para);
  FVisao.erase(FVisao.begin() + de);
  FVisao.insert(FVisao.begin() + para, fisica);
  FPosicaoSuja = true;
  FAtual = para;
  if (avisa) {
    emit FimMovimento();
    emit RegistroAtualMudou(FAtual);
  } else {
    FMudouSuspenso = true;
  }
}

// ---------- notifications

void TDadosMemoria::ReiniciaControles() {
  if (!Avisa()) {
    FMudouSuspenso = true;
    return;
  }
  // A full reset is followed by the current row and a data change, so views reread both.
  emit InicioReinicio();
  emit FimReinicio();
  emit RegistroAtualMudou(FAtual);
  emit DadosMudaram();
}

void TDadosMemoria::Notifica() {
  if (Avisa())
    emit DadosMudaram();
  else
    FMudouSuspenso = true;
}

void TDadosMemoria::MudouEstado(TEstadoDados estado) {
  FEstado = estado;
  if (Avisa())
    emit EstadoMudou(estado);
  else
    FMudouSuspenso = true;
}

void TDadosMemoria::CampoAtribuido(TCampo& campo) {
  if (Avisa()) {
    emit LinhaAlterada(FAtual, campo.Indice());
    emit DadosMudaram();
  } else {
    FMudouSuspenso = true;
  }
  // Sent outside the Avisa check, so field watchers hear of assignments even while controls are
  // suspended.
  emit CampoMudou(&campo);
}

bool TDadosMemoria::CampoMudouLigado() const {
  // Reports whether any slot is connected to CampoMudou.
  return isSignalConnected(QMetaMethod::fromSignal(&TDadosMemoria::CampoMudou));
}

void TDadosMemoria::ValoresMudaram() {
  DescartaIndices();
  Notifica();
}

void TDadosMemoria::SuspendeControles() { ++FSuspensao; }

void TDadosMemoria::RetomaControles() {
  // An unmatched call is ignored. Only the outermost call acts, and only if something changed
  // while suspended; then it sends one reset plus EstadoMudou.
  if (FSuspensao == 0) return;
  if (--FSuspensao > 0 || !FMudouSuspenso) return;
  FMudouSuspenso = false;
  ReiniciaControles();
  emit EstadoMudou(FEstado);
}

// ---------- bulk load

void TDadosMemoria::IniciaCarga(int previsaoLinhas) {
  // Requires browse state. Room is reserved for the existing rows plus the forecast, with a
  // negative forecast treated as 0; FEmCarga makes Avisa false, so nothing is signalled until
  // TerminaCarga.
  ExigeNavegacao();
  FEmCarga = true;
  FLinhaCarga = -1;
  const int total = FLinhasFisicas + std::max(previsaoLinhas, 0);
  for (auto& campo : FCampos) campo->Reserva(total);
  FVivo.reserve(static_cast<size_t>(total));
  FChegada.reserve(static_cast<size_t>(total));
}

void TDadosMemoria::NovaLinhaCarga() {
  if (!FEmCarga) throw EErroDados(QStringLiteral("Carga de dados não iniciada"));
  FLinhaCarga = NovaLinhaFisica();
  // The row joins FChegada only; the view is rebuilt once at TerminaCarga.
  FChegada.push_back(FLinhaCarga);
}

void TDadosMemoria::FalhaCampoCarga(int campo) const {
  if (!FEmCarga || FLinhaCarga < 0) throw EErroDados(QStringLiteral("Carga de dados sem linha"));
  throw EErroDados(QStringLiteral("Campo %1 inválido na carga").arg(campo));
}

void TDadosMemoria::CargaTexto(int campo, std::string_view utf8) {
  ExigeCampoCarga(campo);
  FCampos[static_cast<size_t>(campo)]->GravaTextoNa(FLinhaCarga, utf8);
}

// The text is converted to UTF-8 for the std::string_view overload.
void TDadosMemoria::CargaTexto(int campo, const QString& texto) { CargaTexto(campo, texto.toStdString()); }

void TDadosMemoria::CargaInteiro(int campo, qint64 valor) {
  ExigeCampoCarga(campo);
  FCampos[static_cast<size_t>(campo)]->GravaInteiroNa(FLinhaCarga, valor);
}

void TDadosMemoria::CargaReal(int campo, double valor) {
  ExigeCampoCarga(campo);
  FCampos[static_cast<size_t>(campo)]->GravaRealNa(FLinhaCarga, valor);
}

// Dates are stored as their real day count from Dias().
void TDadosMemoria::CargaDataHora(int campo, TDataHora valor) { CargaReal(campo, valor.Dias()); }

void TDadosMemoria::CargaLogico(int campo, bool valor) { CargaInteiro(campo, valor ? 1 : 0); }

void TDadosMemoria::CargaValor(int campo, const QVariant& valor) {
  ExigeCampoCarga(campo);
  FCampos[static_cast<size_t>(campo)]->GravaValorNa(FLinhaCarga, valor);
}

void TDadosMemoria::TerminaCarga() {
  if (!FEmCarga) return;
  FEmCarga = false;
  // Loaded rows never passed through IndicesAcrescentam, so the cached indices would miss them and
  // are dropped.
  DescartaIndices();
  ReconstroiVisao();
  const int ultima = FLinhaCarga >= 0 ? LinhaVisao(FLinhaCarga) : -1;
  if (ultima >= 0) {
    FAtual = ultima;
    FFim = FInicio = false;
  } else {
    // The last loaded row is not visible, or no row was loaded: the old position is clamped, so
    // FAtual 7 with a filtered view of 3 rows becomes 2.
    FAtual = FVisao.empty() ? -1 : std::clamp(FAtual, 0, QuantidadeRegistros() - 1);
    FFim = FInicio = FVisao.empty();
  }
  FLinhaCarga = -1;
  ReiniciaControles();
}

// ---------- editing

void TDadosMemoria::Acrescenta() {
  // Any pending edit is posted first; the new row enters the key indices only when Grava runs.
  VerificaNavegacao();
  const int fisica = NovaLinhaFisica();
  FChegada.push_back(fisica);
  InsereNaVisao(QuantidadeRegistros(), fisica);
  FLinhaEditada = fisica;
  MoveAtual(QuantidadeRegistros() - 1, false, false);
  MudouEstado(TEstadoDados::Insercao);
}

void TDadosMemoria::Insere() {
  VerificaNavegacao();
  // The row goes before the current one in both arrival order and the view, or at 0 on an empty
  // view.
  const int linha = std::max(FAtual, 0);
  const int fisica = NovaLinhaFisica();
  if (FAtual >= 0) {
    const int antes = LinhaFisica(FAtual);
    FChegada.insert(std::find(FChegada.begin(), FChegada.end(), antes), fisica);
  } else {
    FChegada.push_back(fisica);
  }
  InsereNaVisao(linha, fisica);
  FLinhaEditada = fisica;
  FAtual = -1;  // forces the move notification
  MoveAtual(linha, false, false);
  MudouEstado(TEstadoDados::Insercao);
}

void TDadosMemoria::Edita() {
  ExigeAtivo();
  if (Editando()) return;
  if (Vazio()) return Acrescenta();
  FLinhaEditada = LinhaFisicaAtual();
  // One slot per field; no cell is copied yet. GuardaAntesDaEscrita fills the slots on the first
  // writes.
  FCopia.resize(FCampos.size());
  FGuardado.assign(FCampos.size(), 0);
  MudouEstado(TEstadoDados::Edicao);
}

void TDadosMemoria::GuardaAntesDaEscrita(const TCampo& campo) {
  // Only edit state saves cells: an inserted row has no earlier values, and Cancela simply frees
  // it. Only a field's first write is kept, so later writes never replace the original value.
  if (FEstado != TEstadoDados::Edicao) return;
  const auto i = static_cast<size_t>(campo.Indice());
  if (i >= FGuardado.size() || FGuardado[i]) return;
  FCopia[i] = campo.CelulaNa(FLinhaEditada);
  FGuardado[i] = 1;
}

void TDadosMemoria::Grava() {
  if (!Editando()) return;
  const int fisica = FLinhaEditada;
  // The indices are updated before Reposiciona, and the state is browse before its move signals
  // reach the controls.
  if (FEstado == TEstadoDados::Insercao)
    IndicesAcrescentam(fisica);
  else
    IndicesAtualizam(fisica);
  FGuardado.clear();
  FLinhaEditada = -1;
  FEstado = TEstadoDados::Navegacao;
  Reposiciona();
  MudouEstado(TEstadoDados::Navegacao);
  Notifica();
}

void TDadosMemoria::Cancela() {
  if (!Editando()) return;
  const int fisica = FLinhaEditada;
  FLinhaEditada = -1;
  if (FEstado == TEstadoDados::Insercao) {
    // Browse state before the views hear of the removal: a view that moves the current record
    // from its notification must find no pending insertion left to post.
    FEstado = TEstadoDados::Navegacao;
    const int linha = LinhaVisao(fisica);
    if (linha >= 0) RemoveDaVisao(linha);
    IndicesRemovem(fisica);
    LiberaLinha(fisica);
    // The current row goes to the row before the removed one: removing view row 3 gives 2,
    // removing row 0 gives 0, or -1 when the view is now empty. FAtual=-2 makes MoveAtual see a
    // change even for -1.
    const int atual = std::min(linha > 0 ? linha - 1 : 0, QuantidadeRegistros() - 1);
    FAtual = -2;  // forces the move notification
    MoveAtual(atual, FVisao.empty(), FVisao.empty());
  } else {
    // Only the fields written during the edit are restored; the others never changed.
    for (size_t i = 0; i < FGuardado.size() && i < FCampos.size(); ++i) {
      if (FGuardado[i]) FCampos[i]->RestauraNa(fisica, std::move(FCopia[i]));
    }
    FGuardado.clear();
    if (Avisa())
      emit LinhaAlterada(FAtual, -1);
    else
      FMudouSuspenso = true;
  }
  MudouEstado(TEstadoDados::Navegacao);
  Notifica();
}

void TDadosMemoria::Exclui() {
  ExigeAtivo();
  // Deleting a pending insertion only cancels it; a pending edit is cancelled first, and then the
  // restored row is deleted.
  if (FEstado == TEstadoDados::Insercao) return Cancela();
  if (FEstado == TEstadoDados::Edicao) Cancela();
  if (Vazio()) throw EErroDados(QStringLiteral("Não há registro para excluir"));
  const int linha = FAtual;
  const int fisica = LinhaFisica(linha);
  IndicesRemovem(fisica);
  RemoveDaVisao(linha);
  LiberaLinha(fisica);
  FAtual = -2;  // forces the move notification
  // The position is kept but clamped: deleting row 4 of 5 leaves row 3 current.
  MoveAtual(std::min(linha, QuantidadeRegistros() - 1), FVisao.empty(), FVisao.empty());
}

// ---------- navigation

void TDadosMemoria::MoveAtual(int linha, bool fim, bool inicio) {
  // The Eof/Bof flags are always set, but signals go out only when the row changes, so Proximo on
  // the last row only sets FFim.
  const bool mudou = linha != FAtual;
  FAtual = linha;
  FFim = fim;
  FInicio = inicio;
  if (!mudou) return;
  if (Avisa()) emit RegistroAtualMudou(FAtual);
  Notifica();
}

void TDadosMemoria::Primeiro() {
  VerificaNavegacao();
  MoveAtual(Vazio() ? -1 : 0, Vazio(), true);
}

void TDadosMemoria::Ultimo() {
  VerificaNavegacao();
  MoveAtual(QuantidadeRegistros() - 1, true, Vazio());
}

void TDadosMemoria::Proximo() {
  VerificaNavegacao();
  // On an empty view FAtual is -1 and -1+1 < 0 fails, so it stays -1 with both Fim and Inicio
  // true.
  if (FAtual + 1 < QuantidadeRegistros())
    MoveAtual(FAtual + 1, false, false);
  else
    MoveAtual(FAtual, true, Vazio());
}

void TDadosMemoria::Anterior() {
  VerificaNavegacao();
  if (FAtual > 0)
    MoveAtual(FAtual - 1, false, false);
  else
    MoveAtual(FAtual, Vazio(), true);
}

void TDadosMemoria::DefineNumeroRegistro(int numero) {
  VerificaNavegacao();
  // Numbers are 1-based: 1 to QuantidadeRegistros.
  if (numero < 1 || numero > QuantidadeRegistros()) {
    throw EErroDados(QStringLiteral("Registro %1 não existe").arg(numero));
  }
  MoveAtual(numero - 1, false, false);
}

void TDadosMemoria::VaiParaLinha(int linha) { DefineNumeroRegistro(linha + 1); }

// ---------- locate and indices

TIndiceChaves* TDadosMemoria::Indice(const std::vector<const TCampo*>& campos, bool semCaixa) const {
  // The cache key joins the case mode and the field indices, such as "i:2;5;" for fields 2 and 5
  // compared ignoring case. The index is built from FChegada, so it includes rows hidden by the
  // filter.
  std::string nome = semCaixa ? "i:" : "c:";
  for (const TCampo* campo : campos) nome += std::to_string(campo->Indice()) + ";";
  auto& indice = FIndices[nome];
  if (!indice) {
    indice = std::make_unique<TIndiceChaves>(campos, semCaixa);
    indice->Constroi(FChegada, FLinhasFisicas);
  }
  return indice.get();
}

void TDadosMemoria::IndicesAcrescentam(int fisica) {
  for (auto& [nome, indice] : FIndices) indice->Acrescenta(fisica);
}

void TDadosMemoria::IndicesAtualizam(int fisica) {
  for (auto& [nome, indice] : FIndices) indice->Atualiza(fisica);
}

void TDadosMemoria::IndicesRemovem(int fisica) {
  for (auto& [nome, indice] : FIndices) indice->Remove(fisica);
}

void TDadosMemoria::DescartaIndices() { FIndices.clear(); }

int TDadosMemoria::ProcuraLinha(const QString& campos, const QVariantList& valores,
                                TOpcoesLocalizar opcoes) const {
  if (!Ativo()) return -1;
  const auto lista = CamposDaLista(campos);
  if (lista.empty() || lista.size() != static_cast<size_t>(valores.size())) {
    throw EErroDados(
        QStringLiteral("Localizar: %1 campos e %2 valores").arg(lista.size()).arg(valores.size()));
  }
  std::string chave;
  for (size_t i = 0; i < lista.size(); ++i) {
    std::string parte;
    // A value that ChaveDe cannot turn into a key for its field means no row can match. With
    // several fields each part is followed by '\x1F': "a","b" gives "a\x1Fb\x1F".
    if (!lista[i]->ChaveDe(valores[static_cast<qsizetype>(i)], opcoes.semCaixa, parte)) return -1;
    chave += parte;
    if (lista.size() > 1) chave += '\x1F';
  }
  return ProcuraLinhaPorChave(std::vector<const TCampo*>(lista.begin(), lista.end()), chave, opcoes.semCaixa);
}

int TDadosMemoria::ProcuraLinhaPorChave(const std::vector<const TCampo*>& campos, const std::string& chave,
                                        bool semCaixa) const {
  if (!Ativo()) return -1;
  const bool temPesquisa =
      std::any_of(campos.begin(), campos.end(), [](const TCampo* campo) { return campo->Pesquisa(); });
  // Lookup fields are compared by scanning the view, so the first match is also the first in view
  // order.
  if (temPesquisa) {
    // Lookup values live in another dataset, so they are not hashed here.
    const TIndiceChaves avulso(campos, semCaixa);
    for (int fisica : FVisao) {
      if (avulso.ChaveNa(fisica) == chave) return fisica;
    }
    return -1;
  }
  // The candidates may include hidden rows; the visible one with the lowest view position wins.
  const std::vector<int>* candidatas = Indice(campos, semCaixa)->Busca(chave);
  if (!candidatas) return -1;
  int melhor = -1, melhorPosicao = -1;
  for (int fisica : *candidatas) {
    const int posicao = LinhaVisao(fisica);
    if (posicao >= 0 && (melhorPosicao < 0 || posicao < melhorPosicao)) {
      melhor = fisica;
      melhorPosicao = posicao;
    }
  }
  return melhor;
}

bool TDadosMemoria::Localiza(const QString& campos, const QVariantList& valores, TOpcoesLocalizar opcoes) {
  VerificaNavegacao();
  const int fisica = ProcuraLinha(campos, valores, opcoes);
  if (fisica < 0) return false;
  MoveAtual(LinhaVisao(fisica), false, false);
  return true;
}

bool TDadosMemoria::Localiza(const QString& campo, const QVariant& valor, TOpcoesLocalizar opcoes) {
  return Localiza(campo, QVariantList{valor}, opcoes);
}

// ---------- order and filter

void TDadosMemoria::DefineOrdem(const QString& campos) {
  // The names are resolved before anything changes, so an unknown field throws with the order
  // untouched; the current physical row stays current after the re-sort.
  const auto lista = CamposDaLista(campos);  // unknown field: nothing changes
  if (Ativo()) VerificaNavegacao();
  FOrdem = campos;
  FCamposOrdem = lista;
  if (!Ativo()) return;
  const int fisica = LinhaFisicaAtual();
  ReconstroiVisao();
  FAtual = fisica >= 0 ? LinhaVisao(fisica) : (Vazio() ? -1 : 0);
  ReiniciaControles();
}

void TDadosMemoria::DefineFiltro(const QString& expressao) {
  // Parsing with no dataset checks only the syntax, before any state changes. When filtering is
  // off the text is only stored, and if applying it fails the earlier text is restored.
  if (!expressao.trimmed().isEmpty()) TExpressaoFiltro verificacao(expressao, nullptr);
  if (Ativo()) VerificaNavegacao();
  const QString anterior = FFiltro;
  FFiltro = expressao;
  if (!FFiltrado) return;
  try {
    DefineFiltrado(true);
  } catch (...) {
    FFiltro = anterior;
    throw;
  }
}

void TDadosMemoria::DefineFiltrado(bool filtrado) {
  std::unique_ptr<TExpressaoFiltro> expressao;
  // The expression is built before any state changes, so an unknown field throws with the old
  // filter in force. The current row is kept if it still passes; otherwise the first row becomes
  // current and Inicio is set.
  if (filtrado && !FFiltro.trimmed().isEmpty()) expressao = std::make_unique<TExpressaoFiltro>(FFiltro, this);
  if (Ativo()) VerificaNavegacao();
  FFiltrado = filtrado;
  FExpressao = std::move(expressao);
  if (!Ativo()) return;
  const int fisica = LinhaFisicaAtual();
  ReconstroiVisao();
  const int linha = fisica >= 0 ? LinhaVisao(fisica) : -1;
  FAtual = linha >= 0 ? linha : (Vazio() ? -1 : 0);
  FInicio = linha < 0;
  FFim = Vazio();
  ReiniciaControles();
}

// ---------- bookmarks

TMarcador TDadosMemoria::Marcador() const { return TMarcador{LinhaFisicaAtual(), FGeracao}; }

bool TDadosMemoria::MarcadorValido(const TMarcador& marcador) const {
  // The generation rejects bookmarks taken before LimpaLinhas, and LinhaVisao rejects deleted or
  // filtered rows. Physical numbers are not reused within a generation, so a bookmark never lands
  // on another record.
  return Ativo() && marcador.geracao == FGeracao && LinhaVisao(marcador.linha) >= 0;
}

bool TDadosMemoria::VaiParaMarcador(const TMarcador& marcador) {
  VerificaNavegacao();
  if (!MarcadorValido(marcador)) return false;
  MoveAtual(LinhaVisao(marcador.linha), false, false);
  return true;
}

// ---------- packed content

QByteArray TDadosMemoria::Empacota() const {
  QByteArray pacote;
  QDataStream saida(&pacote, QIODevice::WriteOnly);
  // Layout: qint32 field count; name, type and size of each field; qint32 row count; then each
  // visible row in view order with one value per field. Rows hidden by the filter are not packed.
  saida << static_cast<qint32>(FCampos.size());
  for (const auto& campo : FCampos) {
    saida << campo->Nome() << static_cast<qint32>(campo->Tipo()) << static_cast<qint32>(campo->Tamanho());
  }
  saida << static_cast<qint32>(FVisao.size());
  for (int fisica : FVisao) {
    for (const auto& campo : FCampos) saida << campo->ValorNa(fisica);
  }
  return pacote;
}
