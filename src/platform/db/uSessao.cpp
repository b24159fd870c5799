#include "uSessao.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include "uConexaoSqlite.h"
#include "uEBancoDados.h"

namespace {

constexpr std::size_t MaximoTraducoes = 1024;

// The spans [início, fim) of the text literals of a local SQL text ('...', a doubled quote inside),
// passing over quoted identifiers and comments as the tokenizer does. False when a quote or
// comment is left open: the translator then reports it.
bool Literais(const QString& sql, std::vector<std::pair<qsizetype, qsizetype>>& spans) {
  const QChar* c = sql.constData();
  const qsizetype n = sql.size();
  auto fimAspas = [&](qsizetype i, QChar aspa) -> qsizetype {
    for (++i; i < n; ++i) {
      if (c[i] != aspa) continue;
      if (i + 1 < n && c[i + 1] == aspa) {
        ++i;
        continue;
      }
      return i + 1;
    }
    return -1;
  };
  for (qsizetype i = 0; i < n;) {
    const QChar proximo = i + 1 < n ? c[i + 1] : QChar();
    if (c[i] == u'-' && proximo == u'-') {
      while (i < n && c[i] != u'\n') ++i;
    } else if (c[i] == u'/' && proximo == u'*') {
      const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
      if (fim < 0) return false;
      i = fim + 2;
    } else if (c[i] == u'"' || c[i] == u'\'') {
      const qsizetype fim = fimAspas(i, c[i]);
      if (fim < 0) return false;
      if (c[i] == u'\'') spans.emplace_back(i, fim);
      i = fim;
    } else {
      ++i;
    }
  }
  return true;
}

bool InicioNome(QChar c) { return c.isLetter() || c == u'_'; }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// For a translated text without result: the text with each emptied literal ('') made an anonymous
// parameter ('?') and the parameter number each one takes (named parameters are numbered by first
// appearance, in the same sequence). False when the text holds anything else that is unclear.
bool ParametrizaLiterais(const QString& sql, QString& preparado, std::vector<int>& numeros) {
  const QChar* c = sql.constData();
  const qsizetype n = sql.size();
  QStringList nomes;
  int numero = 0;
  preparado.reserve(n);
  for (qsizetype i = 0; i < n;) {
    const QChar proximo = i + 1 < n ? c[i + 1] : QChar();
    qsizetype fim = i + 1;
    if (c[i] == u'-' && proximo == u'-') return false;  // comments are not expected here
    if (c[i] == u'/' && proximo == u'*') return false;
    if (c[i] == u'\'') {
      if (proximo != u'\'' || (i + 2 < n && c[i + 2] == u'\'')) return false;  // only emptied literals
      preparado.append(u'?');
      numeros.push_back(++numero);
      i += 2;
      continue;
    }
    if (c[i] == u'"') {
      for (; fim < n; ++fim) {
        if (c[fim] != u'"') continue;
        if (fim + 1 < n && c[fim + 1] == u'"') {
          ++fim;
          continue;
        }
        break;
      }
      if (fim >= n) return false;
      ++fim;
    } else if (c[i] == u':' && InicioNome(proximo)) {
      while (fim < n && ParteNome(c[fim])) ++fim;
      const QString nome = sql.mid(i + 1, fim - i - 1);
      if (!nomes.contains(nome)) {
        nomes.append(nome);
        ++numero;
      }
    } else if (c[i] == u'?' || c[i] == u'@' || c[i] == u'$' || c[i] == u'#') {
      return false;  // other parameter forms are not expected here
    }
    preparado.append(QStringView(sql).mid(i, fim - i));
    i = fim;
  }
  return !numeros.empty();
}

// A literal's value: without its quotes, each doubled quote made single.
QString ValorLiteral(QStringView literal) {
  QString valor = literal.mid(1, literal.size() - 2).toString();
  if (valor.contains(u'\'')) valor.replace(QStringLiteral("''"), QStringLiteral("'"));
  return valor;
}

// The text with every literal emptied ('').
QString Forma(const QString& sql, const std::vector<std::pair<qsizetype, qsizetype>>& literais) {
  QString forma;
  forma.reserve(sql.size());
  qsizetype de = 0;
  for (const auto& [inicio, fim] : literais) {
    forma.append(QStringView(sql).mid(de, inicio - de)).append(QLatin1String("''"));
    de = fim;
  }
  return forma.append(QStringView(sql).mid(de));
}

}  // namespace

TSessao::TSessao() : TSessao([] { return std::make_unique<TConexaoSqlite>(); }) {}

TSessao::TSessao(TFabricaConexao fabrica, TDialetoSql dialeto)
    : FFabrica(std::move(fabrica)),
      FEspera([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }),
      FDialeto(dialeto) {}

void TSessao::DefineFabrica(TFabricaConexao fabrica, TDialetoSql dialeto) {
  Fecha();
  FFabrica = std::move(fabrica);
  FDialeto = dialeto;
  FTraducoes.clear();
}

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
  // the data drive itself gone: nothing of it can be reached (a server keeps the data elsewhere)
  if (FDialeto == TDialetoSql::Sqlite && !FDiretorioRede.isEmpty() && !QFileInfo(FDiretorioRede).isDir())
    throw EBancoDados(QStringLiteral("O diretório dos dados %1 não está acessível.").arg(FDiretorioRede));
  auto conexao = FFabrica();
  FAnexados.clear();
  int pausas = 0;
  for (const TAliasBanco& alias : FAliases) AnexaAoAbrir(*conexao, alias, pausas);
  FConexao = std::move(conexao);
  ++FGeracao;
}

void TSessao::AnexaAoAbrir(TConexaoBanco& conexao, const TAliasBanco& alias, int& pausas) {
  for (;;) {
    try {
      if (conexao.Anexa(alias.Nome, alias.Caminho)) FAnexados.insert(alias.Nome.toUpper());
      return;
    } catch (const EBancoBloqueado& e) {
      // held for a moment (another program writing, a copy): wait within the bound and try again
      if (pausas >= MaximoPausasBloqueio) {
        EBancoDados::RegistraDetalhe(e, QStringLiteral("Abertura da sessão"));
        return;
      }
      ++pausas;
      if (FEspera) FEspera(PausaBloqueioMs);
    } catch (const EBancoDados& e) {
      // left unattached: the first statement that reaches the module tries again and reports it
      EBancoDados::RegistraDetalhe(e, QStringLiteral("Abertura da sessão"));
      return;
    }
  }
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
  std::vector<std::pair<qsizetype, qsizetype>> literais;
  if (!Literais(sqlLocal, literais)) return TTradutorSql::Traduz(sqlLocal, aliasPadrao, FDialeto);  // raises
  // literal values never change a translation: they pass through it unchanged
  const QString chave = aliasPadrao + u'\x1f' + (literais.empty() ? sqlLocal : Forma(sqlLocal, literais));
  auto achada = FTraducoes.find(chave);
  if (achada == FTraducoes.end()) {
    TTraducaoGuardada guardada;
    try {
      guardada.Traducao = TTradutorSql::Traduz(chave.mid(aliasPadrao.size() + 1), aliasPadrao, FDialeto);
    } catch (const std::exception&) {
      if (literais.empty()) throw;
      return TTradutorSql::Traduz(sqlLocal, aliasPadrao, FDialeto);  // the message quotes the text as written
    }
    std::vector<std::pair<qsizetype, qsizetype>> saida;
    if (!Literais(guardada.Traducao.Texto, saida) || saida.size() != literais.size())
      return TTradutorSql::Traduz(sqlLocal, aliasPadrao, FDialeto);
    for (const auto& literal : saida) guardada.Literais.push_back(literal.first);
    TTraducaoSql& t = guardada.Traducao;
    if (!t.Selecao && !ParametrizaLiterais(t.Texto, t.TextoPreparado, t.NumerosLiterais)) {
      t.TextoPreparado.clear();
      t.NumerosLiterais.clear();
    }
    if (FTraducoes.size() >= MaximoTraducoes) FTraducoes.clear();
    achada = FTraducoes.emplace(chave, std::move(guardada)).first;
  }
  const TTraducaoGuardada& guardada = achada->second;
  if (literais.empty()) return guardada.Traducao;
  TTraducaoSql traducao;
  traducao.Parametros = guardada.Traducao.Parametros;
  traducao.Tabelas = guardada.Traducao.Tabelas;
  traducao.Selecao = guardada.Traducao.Selecao;
  traducao.TextoPreparado = guardada.Traducao.TextoPreparado;
  traducao.NumerosLiterais = guardada.Traducao.NumerosLiterais;
  if (!traducao.TextoPreparado.isEmpty()) {
    traducao.Literais.reserve(static_cast<qsizetype>(literais.size()));
    for (const auto& [inicio, fim] : literais)
      traducao.Literais.append(ValorLiteral(QStringView(sqlLocal).mid(inicio, fim - inicio)));
  }
  const QString& forma = guardada.Traducao.Texto;
  qsizetype tamanho = forma.size();
  for (const auto& [inicio, fim] : literais) tamanho += fim - inicio - 2;
  traducao.Texto.reserve(tamanho);
  qsizetype de = 0;
  for (std::size_t k = 0; k < literais.size(); ++k) {
    const qsizetype inicio = guardada.Literais[k];
    traducao.Texto.append(QStringView(forma).mid(de, inicio - de))
        .append(QStringView(sqlLocal).mid(literais[k].first, literais[k].second - literais[k].first));
    de = inicio + 2;
  }
  traducao.Texto.append(QStringView(forma).mid(de));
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
    // a module whose store appeared after the session opened, or could not be opened then, is
    // attached now
    const QString tabelaLocal = QStringLiteral("Tabela :%1:%2 inacessível: ").arg(tabela.Alias, tabela.Base);
    bool anexado = false;
    try {
      anexado = conexao.Anexa(alias->Nome, alias->Caminho);
    } catch (const EBancoBloqueado& e) {
      throw EBancoBloqueado(tabelaLocal + e.Mensagem(), e.Detalhe());
    } catch (const EBancoDados& e) {
      throw EBancoDados(tabelaLocal + e.Mensagem(), e.Detalhe());
    }
    if (!anexado)
      throw EBancoDados(
          tabelaLocal +
          QStringLiteral("o banco do módulo não existe (%1)").arg(conexao.LocalDoModulo(alias->Caminho)));
    FAnexados.insert(tabela.Alias);
  }
}
