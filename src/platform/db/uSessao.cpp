#include "uSessao.h"

#include <QRegularExpression>

#include "uConexaoSqlite.h"
#include "uEBancoDados.h"

namespace {

constexpr std::size_t MaximoTraducoes = 1024;

}  // namespace

TSessao::TSessao() : TSessao([] { return std::make_unique<TConexaoSqlite>(); }) {}

TSessao::TSessao(TFabricaConexao fabrica) : FFabrica(std::move(fabrica)) {}

TSessao::~TSessao() = default;

// Never destroyed: statement objects of process-wide controllers may outlive static
// destruction; the program closes the session itself at its end (Fecha).
TSessao& TSessao::Padrao() {
  static TSessao* const sessao = new TSessao;
  return *sessao;
}

void TSessao::DerrubaConexoes() {
  if (FConexao) FConexao->DescartaPreparados();
}

void TSessao::Fecha() {
  FConexao.reset();
  FAnexados.clear();
  ++FGeracao;
}

void TSessao::Abre() {
  if (FConexao) return;
  auto conexao = FFabrica();
  FAnexados.clear();
  for (const TAliasBanco& alias : FAliases)
    if (conexao->Anexa(alias.Nome, alias.Caminho)) FAnexados.insert(alias.Nome.toUpper());
  FConexao = std::move(conexao);
  ++FGeracao;
}

void TSessao::AdicionaAlias(const QString& nome, const QString& caminho, const QString& driver) {
  static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!valido.match(nome).hasMatch())
    throw EBancoDados(QStringLiteral("Nome de alias inválido: %1").arg(nome));
  if (ExisteAlias(nome)) throw EBancoDados(QStringLiteral("O alias %1 já existe").arg(nome));
  FAliases.push_back({nome, caminho, driver});
}

const TAliasBanco* TSessao::Alias(const QString& nome) const {
  for (const TAliasBanco& alias : FAliases)
    if (alias.Nome.compare(nome, Qt::CaseInsensitive) == 0) return &alias;
  return nullptr;
}

bool TSessao::ExisteAlias(const QString& nome) const { return Alias(nome) != nullptr; }

TConexaoBanco& TSessao::Conexao() {
  if (!FConexao) throw EBancoDados(QStringLiteral("A sessão do banco de dados não está aberta"));
  return *FConexao;
}

TTraducaoSql TSessao::Traduz(const QString& sqlLocal, const QString& aliasPadrao) {
  const QString chave = aliasPadrao + u'\x1f' + sqlLocal;
  if (const auto achada = FTraducoes.find(chave); achada != FTraducoes.end()) return achada->second;
  TTraducaoSql traducao = TTradutorSql::Traduz(sqlLocal, aliasPadrao);
  if (FTraducoes.size() >= MaximoTraducoes) FTraducoes.clear();
  FTraducoes.emplace(chave, traducao);
  return traducao;
}

void TSessao::GaranteTabelas(const TTraducaoSql& traducao) {
  TConexaoBanco& conexao = Conexao();
  for (const TTabelaReferida& tabela : traducao.Tabelas) {
    if (FAnexados.contains(tabela.Alias)) continue;
    const TAliasBanco* alias = Alias(tabela.Alias);
    if (!alias)
      throw EBancoDados(QStringLiteral("Tabela :%1:%2 inacessível: o alias %1 não está configurado")
                            .arg(tabela.Alias, tabela.Base));
    // a module whose store appeared after the session opened is attached now
    if (!conexao.Anexa(alias->Nome, alias->Caminho))
      throw EBancoDados(QStringLiteral("Tabela :%1:%2 inacessível: o banco do módulo não existe (%3)")
                            .arg(tabela.Alias, tabela.Base, conexao.LocalDoModulo(alias->Caminho)));
    FAnexados.insert(tabela.Alias);
  }
}
