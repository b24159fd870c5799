/*
 * Turns the X-macro lists of uTabelasLista.h into two constant tables, one row per module and one
 * per table. Every name of a table is then derived from these rows by concatenation. A table row
 * stores only its module, found through its prefix. Composite names (model class, data access
 * object, controller, references) build on NomeBase and PrefixoDiretorio.
 */
#include "uTabelas.h"

#include <QHash>
#include <array>

namespace {

struct TLinhaDiretorio {
  const char* Membro;
  const char* Alias;
  const char* Prefixo;
  bool CriadoNaPartida;
};

// Each row stringises the macro arguments: M becomes "td" + M, the prefix gets a trailing
// underscore, and C becomes a flag.
constexpr std::array<TLinhaDiretorio, QuantidadeDiretorios> Diretorios{{
#define TABPRECOS_DIRETORIO_LINHA(M, A, P, C) {"td" #M, #A, #P "_", C != 0},
    TABPRECOS_DIRETORIOS(TABPRECOS_DIRETORIO_LINHA)
#undef TABPRECOS_DIRETORIO_LINHA
}};

// Module of each prefix, so that a table row needs only its prefix.
namespace prefixo {
// One constant per prefix, named by the prefix itself, so a table row's prefix resolves to its
// module's enumerator; two modules sharing a prefix would be a redefinition and not compile.
#define TABPRECOS_DIRETORIO_PREFIXO(M, A, P, C) constexpr TDiretorios P = td##M;
TABPRECOS_DIRETORIOS(TABPRECOS_DIRETORIO_PREFIXO)
#undef TABPRECOS_DIRETORIO_PREFIXO
}  // namespace prefixo

struct TLinhaTabela {
  const char* Base;
  TDiretorios Diretorio;
  bool TemClasse;
};

constexpr std::array<TLinhaTabela, QuantidadeTabelas> Tabelas{{
#define TABPRECOS_TABELA_LINHA(P, B, C) {#B, prefixo::P, C != 0},
    TABPRECOS_TABELAS(TABPRECOS_TABELA_LINHA)
#undef TABPRECOS_TABELA_LINHA
}};

// std::array::at raises std::out_of_range for a value outside the enumeration rather than reading
// past the table.
const TLinhaTabela& Linha(TTabelas t) { return Tabelas.at(static_cast<std::size_t>(t)); }
const TLinhaDiretorio& Linha(TDiretorios d) { return Diretorios.at(static_cast<std::size_t>(d)); }

}  // namespace

QString NomeBase(TTabelas tabela) { return QString::fromLatin1(Linha(tabela).Base); }
QString AliasDiretorio(TDiretorios diretorio) { return QString::fromLatin1(Linha(diretorio).Alias); }
QString PrefixoDiretorio(TDiretorios diretorio) { return QString::fromLatin1(Linha(diretorio).Prefixo); }
TDiretorios DiretorioDaTabela(TTabelas tabela) { return Linha(tabela).Diretorio; }
bool AliasCriadoNaPartida(TDiretorios diretorio) { return Linha(diretorio).CriadoNaPartida; }
bool TemClasseModelo(TTabelas tabela) { return Linha(tabela).TemClasse; }

QString NomeMembro(TDiretorios diretorio) { return QString::fromLatin1(Linha(diretorio).Membro); }
// Built from the table's own module prefix: ttbVEN_TBPRCAB gives "ttb" + "VEN_" + "TBPRCAB".
QString NomeMembro(TTabelas tabela) { return QStringLiteral("ttb") + NomeTabela(tabela); }

std::optional<TTabelas> TabelaPorNome(QStringView nomeMembro) {
  // Built once, on the first call, with one key per table in the NomeMembro form; the lookup is
  // case-sensitive and converts the view to a QString each time.
  static const QHash<QString, TTabelas> porNome = [] {
    QHash<QString, TTabelas> h;
    for (int i = 0; i < QuantidadeTabelas; ++i) h.insert(NomeMembro(TTabelas(i)), TTabelas(i));
    return h;
  }();
  const auto achado = porNome.constFind(nomeMembro.toString());
  if (achado == porNome.cend()) return std::nullopt;
  return *achado;
}

QString NomeTabela(TTabelas tabela) { return PrefixoDiretorio(DiretorioDaTabela(tabela)) + NomeBase(tabela); }
QString NomeClasseModelo(TTabelas tabela) { return NomeClasseModelo(DiretorioDaTabela(tabela), tabela); }
QString NomeClasseModelo(TDiretorios diretorio, TTabelas tabela) {
  // Uses the prefix of the module passed in, which need not be the table's own; with VEN and
  // TBPRCAB this gives TVEN_TBPRCAB.
  return u'T' + PrefixoDiretorio(diretorio) + NomeBase(tabela);
}
QString NomeClasseDao(TTabelas tabela) { return NomeClasseModelo(tabela) + QStringLiteral("DaoBDE"); }
QString NomeClasseController(TTabelas tabela) {
  return NomeClasseModelo(tabela) + QStringLiteral("Controller");
}
QString NomeCampoDao(TTabelas tabela) { return QStringLiteral("dao") + NomeBase(tabela); }

QString ReferenciaTabela(TTabelas tabela) { return ReferenciaTabela(DiretorioDaTabela(tabela), tabela); }
QString ReferenciaTabela(TDiretorios diretorio, TTabelas tabela) {
  // Each placeholder takes one argument in turn: alias N_VENDAS and base TBPRCAB give
  // ":N_VENDAS:TBPRCAB" inside double quotes.
  return QStringLiteral("\":%1:%2\"").arg(AliasDiretorio(diretorio), NomeBase(tabela));
}
QString ReferenciaColuna(TTabelas tabela, const QString& nomeColuna) {
  return NomeBase(tabela) + QStringLiteral(".\"") + nomeColuna + u'"';
}
