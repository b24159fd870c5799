/*
 * Holds the Portuguese component texts as one static table of named groups, each an ordered list
 * of key and text pairs. ParaCada walks the groups in order and gives each entry its key and its
 * text, converted from UTF-8. The key is either the entry's own TextoComponente key or one built
 * from the group name and position. TraduzRecursos stores every pair with
 * TTextosComponentes::Define, and ChavesRecursos collects the keys from the same walk, so both
 * always list the same keys in the same order.
 */
#include "uResorcePortugues.h"

#include <vector>

#include "uTextosComponentes.h"

namespace {

namespace T = TextoComponente;

// One table entry; ParaCada reads Texto as UTF-8, while ChaveDe reads an own Chave as Latin-1.
struct TRecurso {
  const char* Chave;  // nullptr: a text of the group's own, keyed by group and position
  const char* Texto;
};

// A named group; Nome is part of the generated keys, so renaming a group changes the key of every
// keyless entry in it.
struct TGrupo {
  const char* Nome;
  std::vector<TRecurso> Recursos;
};

// The texts in the order they are set, grouped by the part of the components that shows them.
const std::vector<TGrupo>& Grupos() {
  // A function-local static, built once on first use and kept for the program's life; the pointers
  // it holds refer to string literals. Keyless entries are keyed by their position among all
  // entries of their group. Inserting, removing or reordering any entry, keyed or not, therefore
  // renumbers the generated keys of every later keyless entry in that group.
  static const std::vector<TGrupo> grupos = {
      {"ConstrutorFiltro",
       {{nullptr, "E"},
        {nullptr, "OU"},
        {nullptr, "NÃO E"},
        {nullptr, "NÃO OU"},
        {nullptr, "Filtro"},
        {nullptr, "inclui &Condição"},
        {nullptr, "Inclui &Group0"},
        {nullptr, "&Remove linha"},
        {nullptr, "Apaga &Todos"},
        {nullptr, "Precione o botão <Incluir> p/ nova condição"},
        {nullptr, "aplica-se às seguintes condições"},
        {nullptr, "<Raiz>"},
        {nullptr, "<Vazio>"},
        {nullptr, "Can't build filter from source"},
        {nullptr, "Configurar Filtro"},
        {nullptr, "Valor invalido"},
        {nullptr, "Usar"},
        {nullptr, "to represent any single character"},
        {nullptr, "to represent any series of characters"},
        {nullptr, "AND"},
        {nullptr, "OR"},
        {nullptr, "Criar filtro para:"},
        {nullptr, "Construtor de filtro"},
        {nullptr, "untitled.flt"},
        {nullptr, "Open an existing filter"},
        {nullptr, "Save the active filter to file"},
        {nullptr, "&Savar como..."},
        {nullptr, "&Abrir..."},
        {nullptr, "&Aplicar"},
        {nullptr, "OK"},
        {nullptr, "Cancelar"},
        {nullptr, "flt"},
        {nullptr, "Filters(*.flt)|*.flt"},
        {nullptr, "You cannot create recursive levels"}}},
      {"Grade",
       {{T::GradeSemRegistros, "<Sem registros para Exibir>"},
        {T::GradeConfirme, "Confirme"},
        {T::GradeExcluirRegistro, "Delete registro?"},
        {T::GradeExcluirSelecionados, "Detele todos os registros selecionados?"},
        {T::FiltroDica, "Clique aqui para definir um filtro"},
        {nullptr, "Clique aqui para adicionar uma Coluna nova"},
        {T::FiltroVazio, "<O filtro está vazio>"},
        {nullptr, "Configuraçao"},
        {nullptr, "Colunas"},
        {T::GradeAgruparDica, "Arraste o cabeçalho da coluna aqui para agrupar por ela"},
        {nullptr, "Configure..."},
        {nullptr, "Faixas"},
        {nullptr, "Faltando um componente!\nPor favor adicione um componente de %s ao formulário"},
        {nullptr, "Grade não existe"},
        {nullptr, "Componente não existe"},
        {nullptr, "Erro ao importar"},
        {nullptr, "Visualização da grade não existe"},
        {nullptr, "O nível ativo da grade não existe"},
        {nullptr, "Não posso criar arquivo de exportação"},
        {nullptr, "Editor de pesquisa em tabela"}}},
      {"Datas",
       {{nullptr, "Ontem"},
        {nullptr, "Hoje"},
        {nullptr, "Amanhã"},
        {nullptr, "Ultimos 30 dias"},
        {nullptr, "Ultimos 14 dias"},
        {nullptr, "Ultimos 07 dias"},
        {nullptr, "Proximos 07 dias"},
        {nullptr, "Proximos 14 dias"},
        {nullptr, "Proximos 30 dias"},
        {nullptr, "Ultimas 02 semanas"},
        {nullptr, "Ultima Semana"},
        {nullptr, "Esta Semana"},
        {nullptr, "Próxima Semana"},
        {nullptr, "Próximas 02 Semanas"},
        {nullptr, "Ultimo Mês"},
        {nullptr, "Este Mês"},
        {nullptr, "Próximo Mês"},
        {nullptr, "Ultimo Ano"},
        {nullptr, "Este Ano"},
        {nullptr, "Próximo Ano"},
        {nullptr, "Passado"},
        {nullptr, "Futuro"}}},
      {"Logicos",
       {{nullptr, "Verdadeiro"},
        {nullptr, ""},
        {nullptr, "Falso"},
        {nullptr, ""},
        {T::Verdadeiro, "Verdadeiro"},
        {T::Falso, "Falso"}}},
      {"Editores",
       {{T::EditorOk, "&OK"},
        {T::EditorCancelar, "&Cancel"},
        {T::EditorFechar, "&Close"},
        {nullptr, "(MEMO)"},
        {nullptr, "(memo)"},
        {nullptr, "(PICTURE)"},
        {nullptr, "(picture)"},
        {T::EditorRecortar, "Cu&t"},
        {T::EditorCopiar, "&Copy"},
        {T::EditorColar, "&Paste"},
        {T::EditorApagar, "&Delete"},
        {nullptr, "&Load..."},
        {nullptr, "Save &As..."},
        {T::EditorHoje, "Hoje"},
        {T::EditorLimpar, "Apagar"},
        {T::EditorDataInvalida, "Data Invalida"},
        {nullptr, "hoje"}}},
      {"Operadores",
       {{T::OperadorIgual, "igual"},
        {T::OperadorDiferente, "não é igual"},
        {T::OperadorMenor, "é menor que"},
        {T::OperadorMenorIgual, "é menor que ou igual a"},
        {T::OperadorMaior, "é maior que"},
        {T::OperadorMaiorIgual, "é maior que ou igual a"},
        {T::OperadorParece, "parece"},
        {T::OperadorNaoParece, "não parece"},
        {nullptr, "entre"},
        {nullptr, "não entre"},
        {nullptr, "em"},
        {nullptr, "não em"},
        {nullptr, "é ontem"},
        {nullptr, "é hoje"},
        {nullptr, "é amanhã"},
        {nullptr, "últimos 7 dias"},
        {nullptr, "última semana"},
        {nullptr, "últimos 14 dias"},
        {nullptr, "últimas 2 semanas"},
        {nullptr, "últimos 30 dias"},
        {nullptr, "último mês"},
        {nullptr, "último ano"},
        {nullptr, "is past"},
        {nullptr, "esta semana"},
        {nullptr, "este mês"},
        {nullptr, "este ano"},
        {nullptr, "próximos 7 dias"},
        {nullptr, "próxima semana"},
        {nullptr, "próximos 14 dias"},
        {nullptr, "próximas 2 semanas"},
        {nullptr, "próximos 30 dias"},
        {nullptr, "próximo mês"},
        {nullptr, "próximo ano"},
        {nullptr, "é futuro"},
        {nullptr, "e"},
        {nullptr, "ou"},
        {nullptr, "não"},
        {nullptr, "branco"},
        {T::OperadorEhBranco, "é branco"},
        {T::OperadorNaoEhBranco, "não é branco"},
        {T::OperadorComecaCom, "começa com"},
        {T::OperadorNaoComecaCom, "não começa com"},
        {T::OperadorTerminaCom, "termina com"},
        {T::OperadorNaoTerminaCom, "não termina com"},
        {T::OperadorContem, "contem"},
        {T::OperadorNaoContem, "nao contem"},
        {T::FiltroTudo, "Tudo"},
        {nullptr, "(Modificar..)"},
        {T::FiltroBrancos, "(Brancos)"},
        {T::FiltroNaoBrancos, "(Não Brancos)"}}},
  };
  return grupos;
}

// An own key wins. Otherwise the sixth entry of "Grade", at position 5, gets "Recurso.Grade.5".
QString ChaveDe(const TGrupo& grupo, const TRecurso& recurso, int posicao) {
  if (recurso.Chave) return QString::fromLatin1(recurso.Chave);
  return QStringLiteral("Recurso.%1.%2").arg(QLatin1String(grupo.Nome)).arg(posicao);
}

template <class F>
void ParaCada(F&& f) {
  for (const TGrupo& g : Grupos()) {
    // Positions restart at 0 in each group and advance for every entry, keyed ones included, so
    // both kinds share one numbering.
    int posicao = 0;
    for (const TRecurso& r : g.Recursos) f(ChaveDe(g, r, posicao++), QString::fromUtf8(r.Texto));
  }
}

}  // namespace

// Each call defines every entry again, in table order.
void TraduzRecursos() {
  ParaCada([](const QString& chave, const QString& texto) { TTextosComponentes::Define(chave, texto); });
}

// Only the keys are kept; the list has one key per table entry, in table order.
QStringList ChavesRecursos() {
  QStringList chaves;
  ParaCada([&](const QString& chave, const QString&) { chaves.append(chave); });
  return chaves;
}
