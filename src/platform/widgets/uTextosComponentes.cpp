/*
 * Holds a process-wide table from key to display text, filled from the built-in Portuguese
 * defaults when the single instance is first used. Texto reads through that instance, so callers
 * need no object. Define and RestauraPadroes change the table and emit Alterados, which lets
 * widgets such as the navigator refresh their texts.
 */
#include "uTextosComponentes.h"

namespace {

struct TPadrao {
  const char* chave;
  const char* texto;
};

using namespace TextoComponente;

// The Portuguese texts the users of the suite know from its other programs.
const TPadrao Padroes[] = {
    {OperadorIgual, "igual"},
    {OperadorDiferente, "não é igual"},
    {OperadorMenor, "é menor que"},
    {OperadorMenorIgual, "é menor que ou igual a"},
    {OperadorMaior, "é maior que"},
    {OperadorMaiorIgual, "é maior que ou igual a"},
    {OperadorParece, "parece"},
    {OperadorNaoParece, "não parece"},
    {OperadorComecaCom, "começa com"},
    {OperadorNaoComecaCom, "não começa com"},
    {OperadorTerminaCom, "termina com"},
    {OperadorNaoTerminaCom, "não termina com"},
    {OperadorContem, "contem"},
    {OperadorNaoContem, "nao contem"},
    {OperadorEhBranco, "é branco"},
    {OperadorNaoEhBranco, "não é branco"},
    {FiltroDica, "Clique aqui para definir um filtro"},
    {FiltroVazio, "<O filtro está vazio>"},
    {FiltroTudo, "Tudo"},
    {FiltroBrancos, "(Brancos)"},
    {FiltroNaoBrancos, "(Não Brancos)"},
    {GradeSemRegistros, "<Sem registros para Exibir>"},
    {GradeAgruparDica, "Arraste o cabeçalho da coluna aqui para agrupar por ela"},
    {GradeConfirme, "Confirme"},
    {GradeExcluirRegistro, "Delete registro?"},
    {GradeExcluirSelecionados, "Detele todos os registros selecionados?"},
    {GradePosicaoSeparador, " de "},
    {Verdadeiro, "Verdadeiro"},
    {Falso, "Falso"},
    {NavPrimeiro, "Primeiro registro"},
    {NavPaginaAnterior, "Página anterior"},
    {NavAnterior, "Registro anterior"},
    {NavProximo, "Próximo registro"},
    {NavProximaPagina, "Próxima página"},
    {NavUltimo, "Último registro"},
    {NavIncluir, "Incluir registro"},
    {NavExcluir, "Excluir registro"},
    {NavEditar, "Editar registro"},
    {NavGravar, "Gravar alterações"},
    {NavCancelar, "Cancelar alterações"},
    {NavAtualizar, "Atualizar dados"},
    {NavIrParaMarca, "Ir para marca"},
    {NavSalvaMarca, "Salva marca"},
    {NavFiltro, "filtro"},
    {EditorOk, "&OK"},
    {EditorCancelar, "&Cancel"},
    {EditorFechar, "&Close"},
    {EditorRecortar, "Cu&t"},
    {EditorCopiar, "&Copy"},
    {EditorColar, "&Paste"},
    {EditorApagar, "&Delete"},
    {EditorHoje, "Hoje"},
    {EditorLimpar, "Apagar"},
    {EditorDataInvalida, "Data Invalida"},
};

}  // namespace

TTextosComponentes::TTextosComponentes() {
  // Keys are read as Latin-1 and texts as UTF-8, because the texts hold accented letters.
  for (const auto& p : Padroes) FTextos.insert(QString::fromLatin1(p.chave), QString::fromUtf8(p.texto));
}

TTextosComponentes& TTextosComponentes::Instancia() {
  // A function-local static is built on the first call, and the language makes that construction
  // thread-safe.
  static TTextosComponentes instancia;
  return instancia;
}

QString TTextosComponentes::Texto(const char* chave) { return Texto(QString::fromLatin1(chave)); }

// An unknown key yields an empty string.
QString TTextosComponentes::Texto(const QString& chave) { return Instancia().FTextos.value(chave); }

void TTextosComponentes::Define(const QString& chave, const QString& texto) {
  auto& t = Instancia();
  auto it = t.FTextos.find(chave);
  // Setting an equal text emits nothing, so listeners are not refreshed for no change.
  if (it != t.FTextos.end() && *it == texto) return;
  // Keys missing from the defaults are also accepted and extend the table.
  t.FTextos.insert(chave, texto);
  emit t.Alterados();
}

void TTextosComponentes::RestauraPadroes() {
  auto& t = Instancia();
  // Clearing first also drops the keys that only Define had added.
  t.FTextos.clear();
  for (const auto& p : Padroes) t.FTextos.insert(QString::fromLatin1(p.chave), QString::fromUtf8(p.texto));
  // Emits even when the table already held the defaults.
  emit t.Alterados();
}

QString TTextosComponentes::Padrao(const QString& chave) {
  // Reads the built-in table rather than the current one, so changes made by Define do not affect
  // it.
  for (const auto& p : Padroes)
    if (chave == QLatin1String(p.chave)) return QString::fromUtf8(p.texto);
  return {};
}

// Includes keys added by Define; the order follows the QHash, which is unspecified.
QStringList TTextosComponentes::Chaves() { return Instancia().FTextos.keys(); }
