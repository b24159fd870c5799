/*
 * Holds the texts that the platform's grid, filter row, navigator and editors display, each under
 * a dotted key of the form "Component.Name". Each constant's value is its own key, not the text
 * shown, so widgets pass these constants to Texto and get back the current wording.
 * TTextosComponentes keeps one key-to-text table in FTextos. Its constructor is private, so
 * Instancia is the only way to reach that table, and the static members act on it for the caller.
 * Alterados is the class's one signal and tells widgets that the table changed.
 */
#pragma once
#include <QHash>
#include <QObject>
#include <QString>

// Keys of the texts that the grid, filter row, navigator and editors show.
namespace TextoComponente {
// Filter-row operators.
inline constexpr const char* OperadorIgual = "Filtro.Operador.Igual";
// Each operator of the filter row has a key of its own, so a program can relabel one operator
// without touching the others.
inline constexpr const char* OperadorDiferente = "Filtro.Operador.Diferente";
inline constexpr const char* OperadorMenor = "Filtro.Operador.Menor";
inline constexpr const char* OperadorMenorIgual = "Filtro.Operador.MenorIgual";
inline constexpr const char* OperadorMaior = "Filtro.Operador.Maior";
inline constexpr const char* OperadorMaiorIgual = "Filtro.Operador.MaiorIgual";
inline constexpr const char* OperadorParece = "Filtro.Operador.Parece";
inline constexpr const char* OperadorNaoParece = "Filtro.Operador.NaoParece";
inline constexpr const char* OperadorComecaCom = "Filtro.Operador.ComecaCom";
inline constexpr const char* OperadorNaoComecaCom = "Filtro.Operador.NaoComecaCom";
inline constexpr const char* OperadorTerminaCom = "Filtro.Operador.TerminaCom";
inline constexpr const char* OperadorNaoTerminaCom = "Filtro.Operador.NaoTerminaCom";
inline constexpr const char* OperadorContem = "Filtro.Operador.Contem";
inline constexpr const char* OperadorNaoContem = "Filtro.Operador.NaoContem";
// The blank tests, like the rest, are only labels here; no operator logic lives in this header.
inline constexpr const char* OperadorEhBranco = "Filtro.Operador.EhBranco";
inline constexpr const char* OperadorNaoEhBranco = "Filtro.Operador.NaoEhBranco";
// The filter row's hint, empty and all-values texts follow the operator names, under the same
// "Filtro." prefix.
inline constexpr const char* FiltroDica = "Filtro.Dica";
inline constexpr const char* FiltroVazio = "Filtro.Vazio";
inline constexpr const char* FiltroTudo = "Filtro.Tudo";
inline constexpr const char* FiltroBrancos = "Filtro.Brancos";
inline constexpr const char* FiltroNaoBrancos = "Filtro.NaoBrancos";
// Grid.
inline constexpr const char* GradeSemRegistros = "Grade.SemRegistros";
inline constexpr const char* GradeAgruparDica = "Grade.AgruparDica";
inline constexpr const char* GradeConfirme = "Grade.Confirme";
inline constexpr const char* GradeExcluirRegistro = "Grade.ExcluirRegistro";
inline constexpr const char* GradeExcluirSelecionados = "Grade.ExcluirSelecionados";
inline constexpr const char* GradePosicaoSeparador = "Grade.PosicaoSeparador";
inline constexpr const char* Verdadeiro = "Grade.Verdadeiro";
inline constexpr const char* Falso = "Grade.Falso";
// Navigator hints.
inline constexpr const char* NavPrimeiro = "Navegador.Primeiro";
inline constexpr const char* NavPaginaAnterior = "Navegador.PaginaAnterior";
inline constexpr const char* NavAnterior = "Navegador.Anterior";
inline constexpr const char* NavProximo = "Navegador.Proximo";
inline constexpr const char* NavProximaPagina = "Navegador.ProximaPagina";
inline constexpr const char* NavUltimo = "Navegador.Ultimo";
inline constexpr const char* NavIncluir = "Navegador.Incluir";
inline constexpr const char* NavExcluir = "Navegador.Excluir";
inline constexpr const char* NavEditar = "Navegador.Editar";
inline constexpr const char* NavGravar = "Navegador.Gravar";
inline constexpr const char* NavCancelar = "Navegador.Cancelar";
inline constexpr const char* NavAtualizar = "Navegador.Atualizar";
inline constexpr const char* NavIrParaMarca = "Navegador.IrParaMarca";
inline constexpr const char* NavSalvaMarca = "Navegador.SalvaMarca";
inline constexpr const char* NavFiltro = "Navegador.Filtro";
// Editors.
inline constexpr const char* EditorOk = "Editor.Ok";
inline constexpr const char* EditorCancelar = "Editor.Cancelar";
inline constexpr const char* EditorFechar = "Editor.Fechar";
inline constexpr const char* EditorRecortar = "Editor.Recortar";
inline constexpr const char* EditorCopiar = "Editor.Copiar";
inline constexpr const char* EditorColar = "Editor.Colar";
inline constexpr const char* EditorApagar = "Editor.Apagar";
inline constexpr const char* EditorHoje = "Editor.Hoje";
inline constexpr const char* EditorLimpar = "Editor.Limpar";
inline constexpr const char* EditorDataInvalida = "Editor.DataInvalida";
}  // namespace TextoComponente

// The one table of texts shown by the platform's grid components, process-wide.
// Every key starts with its Portuguese default; the program may replace any of
// them (and add keys of its own) at run time; widgets already on screen follow
// through the signal `Alterados`.
class TTextosComponentes : public QObject {
  Q_OBJECT
 public:
  // Returns a reference to the single object. Because the constructor is private, no second table
  // can be created.
  static TTextosComponentes& Instancia();
  // This overload takes the constants above directly, so callers need no QString conversion at the
  // call site.
  static QString Texto(const char* chave);
  // This overload takes keys held as QString, which covers keys the program adds at run time.
  static QString Texto(const QString& chave);
  // Sets the text of a key; the key may also be one that the namespace does not list.
  static void Define(const QString& chave, const QString& texto);
  static void RestauraPadroes();
  // Returns the default text of a key, which does not depend on what Define has set.
  static QString Padrao(const QString& chave);
  // Returns the keys the table holds.
  static QStringList Chaves();

 signals:
  // Widgets connect to this signal on Instancia() to redraw their labels.
  void Alterados();

 private:
  TTextosComponentes();
  // The table from key to the text currently shown.
  QHash<QString, QString> FTextos;
};
