/*
 * Stores and converts the values of one dataset field, kept column by column by type. Writes go
 * through the Grava...Na members, which coerce any input to the field's type with the Le...
 * readers and throw EErroDados when it does not convert. Reads go through the ...Na members; for a
 * lookup field they first find the other dataset's row by key and then read its result field. The
 * current-record getters and Define... setters map to the dataset's current physical row, and each
 * setter runs LinhaAtualParaEscrita before writing and Atribuido after. ChaveNa and ChaveDe share
 * one text form per type, so stored rows and outside values hash alike.
 */
#include "uCampo.h"

#include <QDateTime>
#include <cmath>
#include <cstdio>

#include "uDadosMemoria.h"
#include "uErroDados.h"

namespace {

// Writes 17 significant digits, enough for the text to read back as the same double, so two keys
// are equal only when the numbers are: 0.1 gives "0.10000000000000001".
std::string TextoNumero(double valor) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", valor);
  return buffer;
}

QString TextoData(double dias) {
  const TDataHora data(dias);
  // A whole number of days has no time part, so only the date is shown; a value with a fraction
  // goes to ParaTextoBr.
  if (dias == std::trunc(dias)) return data.ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
  return data.ParaTextoBr();
}

// Reads a date as users and the stores write it.
bool LeData(const QVariant& valor, double& dias) {
  // Date types convert directly and plain numbers are already taken as a day count; anything else
  // is read as text.
  switch (valor.typeId()) {
    case QMetaType::QDateTime:
      dias = TDataHora::DeQDateTime(valor.toDateTime()).Dias();
      return true;
    case QMetaType::QDate:
      dias = TDataHora::DeQDate(valor.toDate()).Dias();
      return true;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
      dias = valor.toDouble();
      return true;
    default:
      break;
  }
  // Text is tried as ISO first, then in the three day-first forms; each format must match the
  // whole trimmed text, so a text with hours and minutes only passes with the second form.
  const QString texto = valor.toString().trimmed();
  if (auto iso = TDataHora::DeTextoIso(texto)) {
    dias = iso->Dias();
    return true;
  }
  for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
    const QDateTime dh = QDateTime::fromString(texto, QString::fromLatin1(formato));
    if (dh.isValid()) {
      dias = TDataHora::DeQDateTime(dh).Dias();
      return true;
    }
  }
  return false;
}

bool LeReal(const QVariant& valor, double& real) {
  bool ok = false;
  if (valor.typeId() == QMetaType::QString) {
    QString texto = valor.toString().trimmed();
    // A comma is read as the decimal mark only when the text has no dot: "1,5" becomes 1.5, while
    // "1.234,5" is left as it is.
    if (!texto.contains(u'.')) texto.replace(u',', u'.');
    real = texto.toDouble(&ok);
  } else {
    real = valor.toDouble(&ok);
  }
  // NaN and infinities are refused, so this path never stores a non-finite amount or date.
  return ok && std::isfinite(real);
}

bool LeLogico(const QVariant& valor, bool& logico) {
  if (valor.typeId() == QMetaType::Bool) {
    logico = valor.toBool();
    return true;
  }
  // Values that are not bool go through their text, so an int 1 reads as true and an int 2 fails;
  // case is ignored, so "s" and "true" both count.
  const QString texto = valor.toString().trimmed().toUpper();
  if (texto == u"S" || texto == u"TRUE" || texto == u"1" || texto == u"T") return logico = true, true;
  if (texto == u"N" || texto == u"FALSE" || texto == u"0" || texto == u"F") return logico = false, true;
  return false;
}

// Whitespace-only text counts as no value for non-text fields; text fields check only isValid and
// isNull, so they keep an empty text.
bool VazioOuNulo(const QVariant& valor) {
  return !valor.isValid() || valor.isNull() ||
         (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty());
}

}  // namespace

TCampo::TCampo(TDadosMemoria* dados, QString nome, TTipoCampo tipo, int tamanho, int indice)
    : FDados(dados), FNome(std::move(nome)), FTipo(tipo), FTamanho(tamanho), FIndice(indice) {}

// ---------- storage

void TCampo::Redimensiona(int linhas) {
  // A lookup field keeps no storage, so it skips resizing and all its reads go through
  // ResultadoPesquisa.
  if (Pesquisa()) return;
  const auto n = static_cast<size_t>(linhas);
  switch (FTipo) {
    // Text keeps NULL in its own column, so FNulos stays empty for it.
    case TTipoCampo::Texto:
      FTextos.Redimensiona(linhas);
      return;
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      FInteiros.resize(n, 0);
      break;
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      FReais.resize(n, 0.0);
      break;
  }
  // Added rows start NULL with a zero value, which is what InteiroNa and RealNa then read for
  // them.
  FNulos.resize(n, 1);
}

void TCampo::Reserva(int linhas) {
  if (Pesquisa()) return;
  const auto n = static_cast<size_t>(linhas);
  switch (FTipo) {
    case TTipoCampo::Texto:
      FTextos.Reserva(linhas);
      return;
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      FInteiros.reserve(n);
      break;
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      FReais.reserve(n);
      break;
  }
  FNulos.reserve(n);
}

void TCampo::Limpa() {
  FTextos.Limpa();
  // Swapping with an empty vector releases the capacity, which clear() would keep.
  std::vector<qint64>().swap(FInteiros);
  std::vector<double>().swap(FReais);
  std::vector<std::uint8_t>().swap(FNulos);
}

void TCampo::LiberaNa(int linha) {
  if (Pesquisa()) return;
  GravaNuloNa(linha);
}

// Only the vector of the field's own type has rows, so the emptiness checks pick the value slot
// without a switch on the type.
TCampo::TCelula TCampo::CelulaNa(int linha) const {
  TCelula c;
  if (Pesquisa()) return c;
  const auto i = static_cast<size_t>(linha);
  c.nulo = NuloArmazenado(i);
  if (FTipo == TTipoCampo::Texto) c.texto = std::string(FTextos.Texto(linha));
  if (!FInteiros.empty()) c.inteiro = FInteiros[i];
  if (!FReais.empty()) c.real = FReais[i];
  return c;
}

void TCampo::RestauraNa(int linha, TCelula celula) {
  if (Pesquisa()) return;
  const auto i = static_cast<size_t>(linha);
  if (FTipo == TTipoCampo::Texto) {
    if (celula.nulo)
      FTextos.GravaNulo(linha);
    else
      FTextos.Grava(linha, celula.texto);
    return;
  }
  FNulos[i] = celula.nulo ? 1 : 0;
  if (!FInteiros.empty()) FInteiros[i] = celula.inteiro;
  if (!FReais.empty()) FReais[i] = celula.real;
}

void TCampo::GravaNuloNa(int linha) {
  const auto i = static_cast<size_t>(linha);
  switch (FTipo) {
    case TTipoCampo::Texto:
      FTextos.GravaNulo(linha);
      return;
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      // The value is zeroed along with the flag, so a NULL row reads 0 from InteiroNa or RealNa
      // without a check on the flag.
      FInteiros[i] = 0;
      break;
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      FReais[i] = 0;
      break;
  }
  FNulos[i] = 1;
}

void TCampo::GravaTextoNa(int linha, std::string_view utf8) {
  if (FTipo != TTipoCampo::Texto) {
    // A non-text field parses the text through GravaValorNa, which throws when it does not
    // convert.
    GravaValorNa(linha, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return;
  }
  // Kept whole, whatever the field's size: a cut text is another value, and a cut key names
  // another row. The size is what editors offer for typing.
  FTextos.Grava(linha, utf8);
}

void TCampo::GravaInteiroNa(int linha, qint64 valor) {
  const auto i = static_cast<size_t>(linha);
  switch (FTipo) {
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      // A logical keeps only 0 or 1, so 5 is stored as 1 and its key is "1".
      FInteiros[i] = FTipo == TTipoCampo::Logico ? (valor != 0) : valor;
      break;
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      FReais[i] = static_cast<double>(valor);
      break;
    case TTipoCampo::Texto:
      GravaTextoNa(linha, std::to_string(valor));
      return;
  }
  FNulos[i] = 0;
}

void TCampo::GravaRealNa(int linha, double valor) {
  const auto i = static_cast<size_t>(linha);
  switch (FTipo) {
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      FReais[i] = valor;
      break;
    case TTipoCampo::Inteiro:
      // Rounded half away from zero: 2.5 gives 3, -2.5 gives -3.
      FInteiros[i] = std::llround(valor);
      break;
    case TTipoCampo::Logico:
      FInteiros[i] = valor != 0;
      break;
    case TTipoCampo::Texto:
      // Fifteen significant digits drop binary noise: 0.1 is stored as "0.1".
      GravaTextoNa(linha, QString::number(valor, 'g', 15).toStdString());
      return;
  }
  FNulos[i] = 0;
}

void TCampo::GravaValorNa(int linha, const QVariant& valor) {
  if (FTipo == TTipoCampo::Texto) {
    // For a text field only an absent or null variant is NULL; an empty string is kept as empty
    // text.
    if (!valor.isValid() || valor.isNull()) return GravaNuloNa(linha);
    // A QDate goes through toDateTime at midnight, a whole day count, so it is written as
    // "dd/MM/yyyy" with no time.
    const QString texto = valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate
                              ? TextoData(TDataHora::DeQDateTime(valor.toDateTime()).Dias())
                              : valor.toString();
    GravaTextoNa(linha, texto.toStdString());
    return;
  }
  if (VazioOuNulo(valor)) return GravaNuloNa(linha);
  bool ok = false;
  switch (FTipo) {
    case TTipoCampo::Inteiro: {
      double real = 0;
      // Integer text is parsed exactly first, which keeps values above 2^53 that a double would
      // round; failing that, a whole real such as "12,0" gives 12, while "12.5" is refused.
      const qint64 inteiro = valor.toString().trimmed().toLongLong(&ok);
      if (ok) {
        GravaInteiroNa(linha, inteiro);
      } else if ((ok = LeReal(valor, real) && real == std::trunc(real))) {
        GravaInteiroNa(linha, static_cast<qint64>(real));
      }
      break;
    }
    case TTipoCampo::Real: {
      double real = 0;
      if ((ok = LeReal(valor, real))) GravaRealNa(linha, real);
      break;
    }
    case TTipoCampo::Data: {
      double dias = 0;
      if ((ok = LeData(valor, dias))) GravaRealNa(linha, dias);
      break;
    }
    case TTipoCampo::Logico: {
      bool logico = false;
      if ((ok = LeLogico(valor, logico))) GravaInteiroNa(linha, logico);
      break;
    }
    case TTipoCampo::Texto:
      break;
  }
  // Each write above happens only after its conversion succeeded, so a thrown error leaves the
  // row's old value.
  if (!ok) {
    throw EErroDados(
        QStringLiteral("'%1' não é um valor válido para o campo %2").arg(valor.toString(), FNome));
  }
}

bool TCampo::CopiaNa(int linha, const TCampo& origem, int linhaOrigem) {
  const auto i = static_cast<size_t>(linha), j = static_cast<size_t>(linhaOrigem);
  switch (FTipo) {
    case TTipoCampo::Texto: {
      // Both NULL, or the same bytes on both sides, means no change and returns false; NULL and
      // empty text are told apart here.
      if (origem.FTextos.Nulo(linhaOrigem)) {
        if (FTextos.Nulo(linha)) return false;
        FTextos.GravaNulo(linha);
        return true;
      }
      const std::string_view texto = origem.FTextos.Texto(linhaOrigem);
      if (!FTextos.Nulo(linha) && FTextos.Texto(linha) == texto) return false;
      FTextos.Grava(linha, texto);
      return true;
    }
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico: {
      const bool nulo = origem.FNulos[j] != 0;
      // Equal when both are NULL, or when both are non-NULL with the same integer.
      if (nulo == (FNulos[i] != 0) && (nulo || FInteiros[i] == origem.FInteiros[j])) return false;
      if (nulo)
        GravaNuloNa(linha);
      else
        GravaInteiroNa(linha, origem.FInteiros[j]);
      return true;
    }
    case TTipoCampo::Real:
    case TTipoCampo::Data: {
      // Compared and converted as QVariant values, as the record-by-record copy does.
      const QVariant valor = origem.ValorNa(linhaOrigem);
      if (ValorNa(linha) == valor) return false;
      GravaValorNa(linha, valor);
      return true;
    }
  }
  return false;
}

// ---------- reading stored rows

QString TCampo::CortaAoTamanho(QString texto) const {
  // Cuts to FTamanho UTF-16 units, and 0 means no limit: with size 3, "Abcdef" reads "Abc".
  if (FTamanho > 0 && texto.size() > FTamanho) texto.truncate(FTamanho);
  return texto;
}

void TCampo::ResolvePesquisa() const {
  // One number stands for both field-list versions: versions 2 and 5 give 2 * 1000003 + 5 =
  // 2000011, and a change on either side gives another number, so the fields are resolved again.
  const quint64 versao = FDados->VersaoCampos() * 1000003u + FPesquisa.outro->VersaoCampos();
  // A null campoResultado marks a lookup not yet resolved.
  if (FPesquisa.campoResultado && FPesquisa.versao == versao) return;
  FPesquisa.locais.clear();
  for (const QString& chave : FPesquisa.chaves) FPesquisa.locais.push_back(&FDados->CampoPorNome(chave));
  const auto remotos = FPesquisa.outro->CamposDaLista(FPesquisa.chavesOutro);
  FPesquisa.remotos.assign(remotos.begin(), remotos.end());
  FPesquisa.campoResultado = &FPesquisa.outro->CampoPorNome(FPesquisa.resultado);
  FPesquisa.versao = versao;
}

const TCampo* TCampo::ResultadoPesquisa(int linha, int& linhaOutro) const {
  ResolvePesquisa();
  std::string chave;
  const size_t n = FPesquisa.locais.size();
  for (size_t i = 0; i < n; ++i) {
    const TCampo& local = *FPesquisa.locais[i];
    const TCampo& remoto = *FPesquisa.remotos[i];
    // Same kind: the stored key already has the other side's form.
    if (local.FTipo == remoto.FTipo && !local.Pesquisa()) {
      chave += local.ChaveNa(linha, false);
    } else {
      std::string parte;
      // Otherwise the local value is converted to the remote field's key form; a value that does
      // not convert cannot match any row, so the lookup comes back empty.
      if (!remoto.ChaveDe(local.ValorNa(linha), false, parte)) return linhaOutro = -1, nullptr;
      chave += parte;
    }
    // With several keys each part ends with the 0x1F separator, so the parts "A","BC" and "AB","C"
    // give different keys; a single key gets no separator.
    if (n > 1) chave += '\x1F';
  }
  linhaOutro = FPesquisa.outro->ProcuraLinhaPorChave(FPesquisa.remotos, chave);
  return linhaOutro < 0 ? nullptr : FPesquisa.campoResultado;
}

bool TCampo::NuloNa(int linha) const {
  if (Pesquisa()) {
    int outra = -1;
    const TCampo* resultado = ResultadoPesquisa(linha, outra);
    // No matching row reads as NULL.
    return resultado == nullptr || resultado->NuloNa(outra);
  }
  return NuloArmazenado(static_cast<size_t>(linha));
}

QVariant TCampo::ValorNa(int linha) const {
  if (Pesquisa()) {
    int outra = -1;
    const TCampo* resultado = ResultadoPesquisa(linha, outra);
    if (!resultado) return QVariant();
    QVariant valor = resultado->ValorNa(outra);
    // Only text results are cut, to this field's own size.
    if (valor.typeId() == QMetaType::QString) return CortaAoTamanho(valor.toString());
    return valor;
  }
  const auto i = static_cast<size_t>(linha);
  // A NULL row gives an invalid QVariant, not a zero of the type.
  if (NuloArmazenado(i)) return {};
  switch (FTipo) {
    case TTipoCampo::Texto: {
      const std::string_view texto = FTextos.Texto(linha);
      return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    }
    case TTipoCampo::Inteiro:
      return FInteiros[i];
    case TTipoCampo::Logico:
      return FInteiros[i] != 0;
    case TTipoCampo::Real:
      return FReais[i];
    case TTipoCampo::Data:
      return TDataHora(FReais[i]).ParaQDateTime();
  }
  return {};
}

QString TCampo::TextoNa(int linha) const {
  if (Pesquisa()) {
    int outra = -1;
    const TCampo* resultado = ResultadoPesquisa(linha, outra);
    return resultado ? CortaAoTamanho(resultado->TextoNa(outra)) : QString();
  }
  const auto i = static_cast<size_t>(linha);
  if (NuloArmazenado(i)) return {};
  switch (FTipo) {
    case TTipoCampo::Texto: {
      const std::string_view texto = FTextos.Texto(linha);
      return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
    }
    case TTipoCampo::Inteiro:
      return QString::number(FInteiros[i]);
    case TTipoCampo::Logico:
      // Both words are among those LeLogico accepts, so the text reads back to the same value.
      return FInteiros[i] ? QStringLiteral("True") : QStringLiteral("False");
    case TTipoCampo::Real:
      return QString::number(FReais[i], 'g', 15);
    case TTipoCampo::Data:
      return TextoData(FReais[i]);
  }
  return {};
}

qint64 TCampo::InteiroNa(int linha) const {
  // Text and lookup values go through QVariant conversion, so text that is not a whole number
  // gives 0.
  if (Pesquisa() || FTipo == TTipoCampo::Texto) return ValorNa(linha).toLongLong();
  const auto i = static_cast<size_t>(linha);
  // Reals and dates are rounded, so a day count of 10.5 gives 11.
  if (FTipo == TTipoCampo::Real || FTipo == TTipoCampo::Data) return std::llround(FReais[i]);
  return FInteiros[i];
}

double TCampo::RealNa(int linha) const {
  if (Pesquisa()) {
    int outra = -1;
    const TCampo* resultado = ResultadoPesquisa(linha, outra);
    return resultado ? resultado->RealNa(outra) : 0.0;
  }
  const auto i = static_cast<size_t>(linha);
  if (FTipo == TTipoCampo::Real || FTipo == TTipoCampo::Data) return FReais[i];
  if (FTipo == TTipoCampo::Texto) {
    double real = 0;
    // Text is parsed with the same comma rule as writes; text that is not a number reads as 0.
    return LeReal(TextoNa(linha), real) ? real : 0.0;
  }
  return static_cast<double>(FInteiros[i]);
}

std::string_view TCampo::BytesNa(int linha) const {
  // The view points into the column's shared buffer, so it is only good until the next write to
  // that column, which may move or compact the buffer.
  if (FTipo != TTipoCampo::Texto || Pesquisa()) return {};
  return FTextos.Texto(linha);
}

int TCampo::ComparaNa(int a, int b) const {
  if (Pesquisa()) {
    const QVariant va = ValorNa(a), vb = ValorNa(b);
    // NULL sorts first: a NULL against a non-NULL gives -1, and two NULLs give 0.
    if (va.isNull() || vb.isNull()) return int(vb.isNull()) - int(va.isNull());
    // Lookup values are ordered by their text, so numbers compare as strings and "10" sorts before
    // "9".
    return QString::compare(va.toString(), vb.toString());
  }
  const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
  const bool na = NuloArmazenado(ia), nb = NuloArmazenado(ib);
  if (na || nb) return int(nb) - int(na);
  switch (FTipo) {
    case TTipoCampo::Texto:
      // Byte order of UTF-8 is code point order, so no decoding is needed.
      return FTextos.Texto(a).compare(FTextos.Texto(b));
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      // A three-way compare giving -1, 0 or 1, with none of the overflow a subtraction could hit.
      return (FInteiros[ia] > FInteiros[ib]) - (FInteiros[ia] < FInteiros[ib]);
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      return (FReais[ia] > FReais[ib]) - (FReais[ia] < FReais[ib]);
  }
  return 0;
}

std::string TCampo::ChaveNa(int linha, bool semCaixa) const {
  if (Pesquisa()) {
    std::string chave;
    ChaveDe(ValorNa(linha), semCaixa, chave);
    return chave;
  }
  const auto i = static_cast<size_t>(linha);
  // NULL gives the empty key, the same as empty text, so the two are found alike.
  if (NuloArmazenado(i)) return {};
  switch (FTipo) {
    case TTipoCampo::Texto: {
      const std::string_view texto = FTextos.Texto(linha);
      if (!semCaixa) return std::string(texto);
      return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()))
          .toCaseFolded()
          .toStdString();
    }
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      // These are the same forms ChaveDe writes for an outside value, so stored rows and given
      // values meet in one key: a logical stored as 1 gives "1".
      return std::to_string(FInteiros[i]);
    case TTipoCampo::Real:
    case TTipoCampo::Data:
      return TextoNumero(FReais[i]);
  }
  return {};
}

bool TCampo::ChaveDe(const QVariant& valor, bool semCaixa, std::string& chave) const {
  chave.clear();
  if (!valor.isValid() || valor.isNull()) return true;
  if (FTipo == TTipoCampo::Texto) {
    // Text is taken without trimming, to match the stored text as it was written.
    const QString texto = valor.toString();
    chave = (semCaixa ? texto.toCaseFolded() : texto).toStdString();
    return true;
  }
  if (VazioOuNulo(valor)) return true;
  double real = 0;
  bool logico = false;
  switch (FTipo) {
    case TTipoCampo::Inteiro:
      // A whole real becomes the integer key: "7,0" gives "7", while "7.5" does not convert.
      if (!LeReal(valor, real) || real != std::trunc(real)) return false;
      chave = std::to_string(static_cast<qint64>(real));
      return true;
    case TTipoCampo::Logico:
      if (!LeLogico(valor, logico)) return false;
      chave.push_back(logico ? '1' : '0');  // chave was cleared above
      return true;
    case TTipoCampo::Real:
      if (!LeReal(valor, real)) return false;
      chave = TextoNumero(real);
      return true;
    case TTipoCampo::Data:
      if (!LeData(valor, real)) return false;
      chave = TextoNumero(real);
      return true;
    case TTipoCampo::Texto:
      break;
  }
  return false;
}

// ---------- current record

bool TCampo::Nulo() const {
  const int linha = FDados->LinhaFisicaAtual();
  // A negative row means there is no current record, which reads as NULL.
  return linha < 0 || NuloNa(linha);
}

QVariant TCampo::Valor() const {
  const int linha = FDados->LinhaFisicaAtual();
  return linha < 0 ? QVariant() : ValorNa(linha);
}

QString TCampo::ComoTexto() const {
  const int linha = FDados->LinhaFisicaAtual();
  return linha < 0 ? QString() : TextoNa(linha);
}

qint64 TCampo::ComoInteiro() const {
  const int linha = FDados->LinhaFisicaAtual();
  return linha < 0 ? 0 : InteiroNa(linha);
}

double TCampo::ComoReal() const {
  const int linha = FDados->LinhaFisicaAtual();
  return linha < 0 ? 0.0 : RealNa(linha);
}

TMoeda TCampo::ComoMoeda() const { return TMoeda::DeDouble(ComoReal()); }

TDataHora TCampo::ComoDataHora() const {
  if (FTipo == TTipoCampo::Texto) {
    double dias = 0;
    // Text that does not read as a date gives an empty TDataHora.
    return LeData(ComoTexto(), dias) ? TDataHora(dias) : TDataHora();
  }
  return TDataHora(ComoReal());
}

bool TCampo::ComoLogico() const {
  const QVariant valor = Valor();
  bool logico = false;
  // Anything that does not read as a logical counts as false.
  return valor.isValid() && LeLogico(valor, logico) && logico;
}

int TCampo::LinhaAtualParaEscrita() {
  // Lookup fields are read-only, and writes need edit or insert state.
  if (Pesquisa()) throw EErroDados(QStringLiteral("O campo %1 não pode ser alterado").arg(FNome));
  if (!FDados->Editando()) {
    throw EErroDados(
        QStringLiteral("Os dados não estão em modo de edição ou inserção (campo %1)").arg(FNome));
  }
  // Called before any value is written, while the row still holds its old value.
  FDados->GuardaAntesDaEscrita(*this);
  return FDados->LinhaFisicaAtual();
}

void TCampo::Atribuido() {
  // The dataset is told first, then the field's own handler.
  FDados->CampoAtribuido(*this);
  if (FAoMudar) FAoMudar(*this);
}

void TCampo::DefineValor(const QVariant& valor) {
  // When GravaValorNa throws, Atribuido is not reached, so no handler sees a failed assignment.
  GravaValorNa(LinhaAtualParaEscrita(), valor);
  Atribuido();
}

void TCampo::DefineTexto(const QString& texto) { DefineValor(texto); }

void TCampo::DefineInteiro(qint64 valor) {
  GravaInteiroNa(LinhaAtualParaEscrita(), valor);
  Atribuido();
}

void TCampo::DefineReal(double valor) {
  GravaRealNa(LinhaAtualParaEscrita(), valor);
  Atribuido();
}

void TCampo::DefineMoeda(TMoeda valor) { DefineReal(valor.ParaDouble()); }

void TCampo::DefineDataHora(TDataHora valor) {
  // A text field gets the same text that TextoNa shows for a date.
  if (FTipo == TTipoCampo::Texto) return DefineValor(TextoData(valor.Dias()));
  DefineReal(valor.Dias());
}

void TCampo::DefineLogico(bool valor) {
  // A text field gets the same words that TextoNa shows for a logical.
  if (FTipo == TTipoCampo::Texto)
    return DefineValor(valor ? QStringLiteral("True") : QStringLiteral("False"));
  DefineInteiro(valor ? 1 : 0);
}

void TCampo::DefineNulo() {
  GravaNuloNa(LinhaAtualParaEscrita());
  Atribuido();
}
