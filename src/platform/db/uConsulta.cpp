#include "uConsulta.h"

#include <QSet>
#include <algorithm>
#include <string>

#include "uEBancoDados.h"
#include "uSessao.h"

namespace {

// "YYYY-MM-DD HH:MM:SS" (or only the date) straight from the bytes: dates are read
// for whole tables, so no QString or QDateTime per cell.
bool Digitos(std::string_view t, std::size_t inicio, std::size_t quantos, int& valor) {
  valor = 0;
  for (std::size_t i = inicio; i < inicio + quantos; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    valor = valor * 10 + (t[i] - '0');
  }
  return true;
}

std::optional<TDataHora> DataHoraIso(std::string_view t) {
  int ano, mes, dia, hora = 0, minuto = 0, segundo = 0;
  if (t.size() != 10 && t.size() < 19) return std::nullopt;
  if (!Digitos(t, 0, 4, ano) || t[4] != '-' || !Digitos(t, 5, 2, mes) || t[7] != '-' ||
      !Digitos(t, 8, 2, dia))
    return std::nullopt;
  if (t.size() >= 19 && ((t[10] != ' ' && t[10] != 'T') || !Digitos(t, 11, 2, hora) || t[13] != ':' ||
                         !Digitos(t, 14, 2, minuto) || t[16] != ':' || !Digitos(t, 17, 2, segundo)))
    return std::nullopt;
  const QDate data(ano, mes, dia);
  if (!data.isValid() || hora > 23 || minuto > 59 || segundo > 59) return std::nullopt;
  static const QDate epoca(1899, 12, 30);
  const double dias = static_cast<double>(epoca.daysTo(data));
  const double fracao = (hora * 3600 + minuto * 60 + segundo) / 86400.0;
  return TDataHora(dias < 0 ? dias - fracao : dias + fracao);  // the suite's count before 1899-12-30
}

// Lines rebuilt from the same shared pieces (as the data access objects do per row) compare by
// their data pointers; QList's own comparison only short-cuts a list that was not rebuilt.
// Text over foreign memory (QString::fromRawData) can change under the same pointer.
bool Propria(const QString& texto) { return const_cast<QString&>(texto).data_ptr().isMutable(); }

bool MesmasLinhas(const QStringList& a, const QStringList& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QString& x = a[i];
    const QString& y = b[i];
    if (x.size() != y.size()) return false;
    if ((x.constData() != y.constData() || !Propria(x)) && x != y) return false;
  }
  return true;
}

// An amount of ten-thousandths as the number its decimal form names. A whole amount goes as an
// integer; any other as the double nearest to it: |bruto| < 2^53 is exact as a double and one
// division rounds correctly, so this is the value the store itself makes of the decimal text in a
// NUMERIC column. Beyond that (far outside NUMERIC(15,4)) the decimal text goes as it is.
void LigaMoeda(TComandoBanco& comando, int indice, std::int64_t bruto) {
  constexpr std::int64_t Escala = TMoeda::Escala;
  constexpr std::int64_t ExatoEmDouble = std::int64_t{1} << 53;
  if (bruto % Escala == 0)
    comando.LigaInteiro(indice, bruto / Escala);
  else if (bruto > -ExatoEmDouble && bruto < ExatoEmDouble)
    comando.LigaReal(indice, static_cast<double>(bruto) / static_cast<double>(Escala));
  else
    comando.LigaTexto(indice, TMoeda::DeBruto(bruto).ParaTexto(4));
}

bool TodasProprias(const QStringList& linhas) { return std::all_of(linhas.begin(), linhas.end(), Propria); }

}  // namespace

TConsulta::TConsulta(TSessao* sessao) : FSessao(sessao ? sessao : &TSessao::Padrao()) {}

TConsulta::~TConsulta() {
  Devolve();
  DevolveMantido();
}

void TConsulta::DevolveMantido() {
  if (!FMantido) return;
  if (FGeracaoMantido == Sessao().Geracao() && Sessao().Ativa())
    Sessao().Conexao().Devolve(std::move(FMantido));
  FMantido.reset();
}

void TConsulta::Devolve() {
  if (!FComando) return;
  if (FGeracao == Sessao().Geracao() && Sessao().Ativa()) Sessao().Conexao().Devolve(std::move(FComando));
  FComando.reset();
}

void TConsulta::Close() {
  Devolve();
  FEof = true;
}

void TConsulta::EspelhaExecucao(const TConsulta& executada) {
  Close();
  SQL = executada.SQL;
  FLinhasAfetadas = executada.FLinhasAfetadas;
  FBloqueada = executada.FBloqueada;
}

void TConsulta::Traduz() {
  const bool traduzida = !FTraducao.Texto.isEmpty() && DatabaseName == FAliasTraduzido;
  // untouched lines: a copy shares its data with the list kept (any change detaches it)
  if (traduzida && FLinhasProprias && SQL.constData() == FLinhasTraduzidas.constData() &&
      SQL.size() == FLinhasTraduzidas.size())
    return;
  if (traduzida && (MesmasLinhas(SQL, FLinhasTraduzidas) || TextoLocal() == FTextoTraduzidoDe)) {
    FLinhasTraduzidas = SQL;  // the same text, perhaps in other lines
    FLinhasProprias = TodasProprias(SQL);
    return;
  }
  const QString local = TextoLocal();
  DevolveMantido();  // prepared from the old text
  FTraducao = Sessao().Traduz(local, DatabaseName);
  FTextoTraduzidoDe = local;
  FAliasTraduzido = DatabaseName;
  FLinhasTraduzidas = SQL;
  FLinhasProprias = TodasProprias(SQL);
  // values of parameters that the new text still has are kept, as the suite's engine does
  std::vector<TParametroConsulta> parametros;
  for (const QString& nome : FTraducao.Parametros) {
    auto antigo = std::find_if(FParametros.begin(), FParametros.end(), [&](const TParametroConsulta& p) {
      return p.Nome().compare(nome, Qt::CaseInsensitive) == 0;
    });
    parametros.push_back(antigo != FParametros.end() ? *antigo : TParametroConsulta(nome));
  }
  FParametros = std::move(parametros);
  FParametroPorNome.clear();
  FProximoParametro = 0;
  QSet<QString> maiusculos;
  for (const TParametroConsulta& p : FParametros) maiusculos.insert(p.Nome().toUpper());
  FNomesDistintos = maiusculos.size() == static_cast<qsizetype>(FParametros.size());
  FIndicesLigacao.clear();
  FComandoDosIndices = nullptr;
}

QString TConsulta::TextoTraduzido() {
  Traduz();
  return FTraducao.Texto;
}

TParametroConsulta& TConsulta::ParamByName(const QString& nome) {
  constexpr qsizetype MaximoNomes = 1024;  // only names the text has are kept; this bounds case variants
  Traduz();
  if (FNomesDistintos && !FParametros.empty()) {
    const std::size_t provavel = FProximoParametro < FParametros.size() ? FProximoParametro : 0;
    if (FParametros[provavel].Nome() == nome) {
      FProximoParametro = provavel + 1;
      return FParametros[provavel];
    }
  }
  if (const auto achado = FParametroPorNome.constFind(nome); achado != FParametroPorNome.cend()) {
    FProximoParametro = static_cast<std::size_t>(*achado) + 1;
    return FParametros[static_cast<std::size_t>(*achado)];
  }
  for (std::size_t i = 0; i < FParametros.size(); ++i) {
    if (FParametros[i].Nome().compare(nome, Qt::CaseInsensitive) != 0) continue;
    if (FParametroPorNome.size() >= MaximoNomes) FParametroPorNome.clear();
    FParametroPorNome.insert(nome, static_cast<int>(i));
    FProximoParametro = i + 1;
    return FParametros[i];
  }
  throw EBancoDados(QStringLiteral("Parâmetro %1 não existe no comando").arg(nome));
}

int TConsulta::ParamCount() {
  Traduz();
  return static_cast<int>(FParametros.size());
}

int TConsulta::IndiceParametro(const QString& nome) {
  Traduz();
  for (std::size_t i = 0; i < FParametros.size(); ++i)
    if (FParametros[i].Nome().compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

int TConsulta::IndiceCampo(const QString& nome) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (FCampos[static_cast<std::size_t>(i)].Nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void TConsulta::Prepara() {
  Close();
  Traduz();
  for (const TParametroConsulta& p : FParametros)
    if (!p.Definido())
      throw EBancoDados(
          QStringLiteral("Falha interna: o parâmetro %1 do comando não recebeu valor.").arg(p.Nome()),
          QStringLiteral("Comando: ") + TextoLocal().simplified());
  if (FMantido && (FGeracaoMantido != Sessao().Geracao() || !Sessao().Ativa())) FMantido.reset();
  // a kept statement's tables were attached when it was prepared, in this same session
  if (!FMantido) Sessao().GaranteTabelas(FTraducao);
  if (FMantido) {
    FComando = std::move(FMantido);
    FLiteraisComoValores = FMantidoLiterais;
    FGeracao = FGeracaoMantido;
    try {
      // the kept statement still holds the values of its last run: only the changed ones go again
      LigaParametros(true);
    } catch (...) {
      Close();
      throw;
    }
    return;
  }
  // literals passed as values: one prepared statement for every value written out; where the
  // store takes no value in a literal's place, the text as written is prepared instead
  FLiteraisComoValores = !FTraducao.TextoPreparado.isEmpty();
  if (FLiteraisComoValores) {
    try {
      FComando = Sessao().Conexao().Obtem(FTraducao.TextoPreparado);
    } catch (const EBancoBloqueado&) {
      throw;
    } catch (const EBancoDados&) {
      FLiteraisComoValores = false;
    }
  }
  if (!FComando) FComando = Sessao().Conexao().Obtem(FTraducao.Texto);
  FGeracao = Sessao().Geracao();
  try {
    LigaParametros(false);
  } catch (...) {
    Close();
    throw;
  }
}

void TConsulta::LigaParametros(bool soAlterados) {
  // a statement prepared from the same translated text has the same indices
  if (FComandoDosIndices != FComando.get() || FIndicesLigacao.size() != FParametros.size()) {
    FIndicesLigacao.clear();
    for (const TParametroConsulta& p : FParametros)
      FIndicesLigacao.push_back(FComando->IndiceParametro(p.Nome()));
    FComandoDosIndices = FComando.get();
    soAlterados = false;
  }
  for (std::size_t i = 0; i < FParametros.size(); ++i) {
    TParametroConsulta& p = FParametros[i];
    const int indice = FIndicesLigacao[i];
    if (indice == 0 || (soAlterados && !p.Alterado())) continue;
    p.MarcaLigado();
    if (p.Nulo()) {
      FComando->LigaNulo(indice);
      continue;
    }
    switch (p.Tipo()) {
      case TTipoParametro::SmallInt:
      case TTipoParametro::Inteiro:
        FComando->LigaInteiro(indice, p.Inteiro());
        break;
      case TTipoParametro::Float:
        FComando->LigaReal(indice, p.Float());
        break;
      case TTipoParametro::Moeda:
        LigaMoeda(*FComando, indice, p.Inteiro());
        break;
      case TTipoParametro::Nenhum:
        break;
      default:
        FComando->LigaTextoUtf8(indice, p.Utf8());
        break;
    }
  }
  if (!FLiteraisComoValores || soAlterados) return;
  for (std::size_t k = 0; k < FTraducao.NumerosLiterais.size(); ++k)
    FComando->LigaTexto(FTraducao.NumerosLiterais[k], FTraducao.Literais[static_cast<qsizetype>(k)]);
}

void TConsulta::LeCampos() {
  FCampos.clear();
  const int colunas = FComando->Colunas();
  FCampos.reserve(static_cast<std::size_t>(colunas));
  for (int i = 0; i < colunas; ++i)
    FCampos.push_back(TCampoConsulta::DeTipoDeclarado(FComando->NomeColuna(i), FComando->TipoDeclarado(i)));
}

void TConsulta::Open() {
  Prepara();
  try {
    if (!FTraducao.Selecao) throw EBancoDados(QStringLiteral("Open só executa SELECT; use ExecSQL"));
    LeCampos();
    FEof = !FComando->Passo();
  } catch (...) {
    Close();
    throw;
  }
}

std::int64_t TConsulta::ExecSQL() {
  FLinhasAfetadas = 0;
  FBloqueada = false;
  Prepara();
  try {
    while (FComando->Passo()) {
    }
  } catch (const EBancoBloqueado&) {
    FBloqueada = true;
    Close();
    throw;
  } catch (...) {
    Close();
    throw;
  }
  const std::int64_t linhas = FTraducao.Selecao ? 0 : FComando->LinhasAfetadas();
  FLinhasAfetadas = linhas;
  if (FManterPreparado) {
    FComando->Reinicia();
    FMantido = std::move(FComando);
    FGeracaoMantido = FGeracao;
    FMantidoLiterais = FLiteraisComoValores;
    FEof = true;
    return linhas;
  }
  Close();
  return linhas;
}

void TConsulta::First() {
  if (!FComando) throw EBancoDados(QStringLiteral("A consulta não está aberta"));
  FComando->Reinicia();
  FEof = !FComando->Passo();
}

void TConsulta::Next() {
  if (FEof) return;
  FEof = !FComando->Passo();
}

TDataHora TConsulta::DataHora(int coluna) const {
  if (FComando->Nulo(coluna)) return {};
  // A table read row after row mostly repeats one date (the day of its last adjustment).
  thread_local std::string ultimoTexto;
  thread_local TDataHora ultimaData;
  const std::string_view texto = FComando->TextoUtf8(coluna);
  if (texto.empty() || texto != ultimoTexto) {
    ultimaData = DataHoraIso(texto).value_or(TDataHora());
    ultimoTexto.assign(texto);
  }
  return ultimaData;
}
