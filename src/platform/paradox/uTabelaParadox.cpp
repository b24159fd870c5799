/*
 * Reads a Paradox .DB table. The constructor parses the common header, and for version 4 and later
 * its second part, then the field descriptors and names, and finally opens the companion blob file
 * with the table's key. Proximo walks the block chain from the header's first block. CarregaBloco
 * loads each block, decrypting it when a key is set and rejecting loops, out-of-range numbers and
 * cut-off data. Valor then decodes each record field by field from the sortable on-disk encodings,
 * handing memo-like fields to Blob. The walk's position lives in the object, so rows come forward
 * only and once, and every fault raises EParadox through Falha.
 */
#include "uTabelaParadox.h"

#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "uArquivoBlobParadox.h"
#include "uCriptografiaParadox.h"
#include "uEParadox.h"

namespace {

// The common header of every Paradox file; tables of version 4 and later follow it with a second
// part (where the code page and, for newer tables, the encryption value live).
constexpr int TamanhoCabecalhoComum = 0x58;
// The common header plus the second part; for version 4 and later the field descriptors start here
// instead of at TamanhoCabecalhoComum.
constexpr int TamanhoCabecalhoDados = 0x78;
// Each data block opens with this many bytes: the next block's number at offset 0 and, at offset
// 4, the signed byte size of the records after the first.
constexpr int CabecalhoBloco = 6;
// One byte of sign, mark and decimals, then 16 bytes holding 32 digit nibbles.
constexpr int TamanhoBcd = 17;
// Found in the common header's key slot when the key lives in the second part.
constexpr std::uint32_t ChaveNaSegundaParte = 0xFF00FF00u;
// Day 1 of Paradox's calendar, 1 January of year 1, as a Julian day.
constexpr qint64 DiaJulianoAntesDoUm = 1721425;
constexpr qint64 MsPorDia = 86400000;

// Header numbers are little-endian, unlike the big-endian field values decoded below.
std::uint16_t Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

std::uint32_t Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return u[0] | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) | (std::uint32_t(u[3]) << 24);
}

// An all-zero field is a NULL for every kind; Valor checks this before decoding.
bool TudoZero(const unsigned char* dados, int tamanho) {
  return std::all_of(dados, dados + tamanho, [](unsigned char b) { return b == 0; });
}

// Integers are kept big-endian with the sign bit flipped, so that their bytes sort as the numbers do.
std::int64_t InteiroComSinalInvertido(const unsigned char* dados, int tamanho) {
  // Example with two bytes 80 05: bruto 0x8005 xor 0x8000 gives 5; bytes 7F FB give 0xFFFB, whose
  // sign bit is set, so it is sign-extended to -5.
  std::uint64_t bruto = 0;
  for (int i = 0; i < tamanho; ++i) bruto = (bruto << 8) | dados[i];
  const std::uint64_t sinal = std::uint64_t(1) << (tamanho * 8 - 1);
  bruto ^= sinal;
  // Fills the bits above the field's width with ones so a short or long negative becomes a
  // negative int64.
  return bruto & sinal ? static_cast<std::int64_t>(bruto | ~((sinal << 1) - 1))
                       : static_cast<std::int64_t>(bruto);
}

// Doubles likewise: a positive has its sign bit set, a negative has every bit inverted.
double DuploOrdenavel(const unsigned char* dados) {
  std::uint64_t bruto = 0;
  for (int i = 0; i < 8; ++i) bruto = (bruto << 8) | dados[i];
  // Example: 1.0 (0x3FF0...) is stored as 0xBFF0..., and clearing the top bit restores it; -1.0
  // (0xBFF0...) is stored inverted as 0x400F..., and inverting again restores it.
  if (bruto & 0x8000000000000000ull)
    bruto &= 0x7FFFFFFFFFFFFFFFull;
  else
    bruto = ~bruto;
  // memcpy reinterprets the 64 bits as a double without breaking aliasing rules.
  double valor;
  std::memcpy(&valor, &bruto, sizeof valor);
  return valor;
}

struct TTipoArquivo {
  unsigned char Codigo;
  TTipoParadox Tipo;
};

// Codes absent from this table make LeCampos reject the file.
constexpr TTipoArquivo TiposArquivo[] = {
    {0x01, TTipoParadox::Alfa},          {0x02, TTipoParadox::Data},     {0x03, TTipoParadox::Curto},
    {0x04, TTipoParadox::Longo},         {0x05, TTipoParadox::Moeda},    {0x06, TTipoParadox::Numero},
    {0x09, TTipoParadox::Logico},        {0x0C, TTipoParadox::Memo},     {0x0D, TTipoParadox::MemoBinario},
    {0x0E, TTipoParadox::MemoFormatado}, {0x0F, TTipoParadox::Ole},      {0x10, TTipoParadox::Grafico},
    {0x14, TTipoParadox::Hora},          {0x15, TTipoParadox::DataHora}, {0x16, TTipoParadox::Autoincremento},
    {0x17, TTipoParadox::Bcd},           {0x18, TTipoParadox::Bytes}};

// Maps the version byte at offset 0x39 to ten times the version; 0 marks an unknown code, which
// LeCabecalho refuses.
int VersaoDoCodigo(int codigo) {
  switch (codigo) {
    case 3:
      return 30;
    case 4:
      return 35;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      return 40;
    case 10:
    case 11:
      return 50;
    case 12:
      return 70;
    default:
      return 0;
  }
}

// These are the kinds whose last 10 bytes point into the blob file; LeCampos requires at least
// that size, and Valor's default branch sends them to Blob.
bool EhBlob(TTipoParadox tipo) {
  switch (tipo) {
    case TTipoParadox::Memo:
    case TTipoParadox::MemoBinario:
    case TTipoParadox::MemoFormatado:
    case TTipoParadox::Ole:
    case TTipoParadox::Grafico:
      return true;
    default:
      return false;
  }
}

// The size a field of this kind must take in the record; 0 when the header chooses it.
int TamanhoFixo(TTipoParadox tipo) {
  switch (tipo) {
    case TTipoParadox::Curto:
      return 2;
    case TTipoParadox::Data:
    case TTipoParadox::Longo:
    case TTipoParadox::Hora:
    case TTipoParadox::Autoincremento:
      return 4;
    case TTipoParadox::Moeda:
    case TTipoParadox::Numero:
    case TTipoParadox::DataHora:
      return 8;
    case TTipoParadox::Logico:
      return 1;
    case TTipoParadox::Bcd:
      return TamanhoBcd;
    default:
      return 0;
  }
}

// BCD: the first byte holds the sign (0x80 set when positive), a mark of a filled value (0x40) and
// the decimals; then 32 digits, the last `decimais` of them after the point, each complemented in a
// negative. The engine fills the digits past a value's precision with leftovers that are no digits
// at all: the value ends at the first of them.
bool BcdVazio(const unsigned char* dados) { return (dados[0] & 0x40) == 0; }

// Example with 2 decimals, positive: 30 integer nibbles ending in 1 2, then 5 0, give Digitos
// "1250", that is 12.50; 0.05 gives "05" and then "5" once leading zeros go.
TDecimalParadox Decimal(const unsigned char* dados, int decimais) {
  TDecimalParadox valor;
  // A clear 0x80 bit marks a negative, whose nibbles are complemented back below.
  valor.Negativo = (dados[0] & 0x80) == 0;
  valor.Decimais = decimais;
  const int inteiros = 32 - decimais;
  QString digitos;
  bool terminou = false;
  for (int i = 0; i < 32; ++i) {
    const unsigned char byte = dados[1 + i / 2];
    int nibble = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
    if (valor.Negativo) nibble = 0x0F - nibble;
    // After the first non-digit nibble, it and every later nibble count as 0, so the decimal point
    // keeps its place.
    if (nibble > 9) terminou = true;
    if (terminou) nibble = 0;
    // Leading zeros are dropped only in the integer part; zeros after the point are kept so the
    // digit count still lines up with Decimais.
    if (i < inteiros && digitos.isEmpty() && nibble == 0) continue;
    digitos.append(QChar(u'0' + nibble));
  }
  valor.Digitos = digitos;
  while (valor.Digitos.size() > 1 && valor.Digitos.front() == u'0') valor.Digitos.remove(0, 1);
  if (valor.Digitos.isEmpty()) valor.Digitos = QStringLiteral("0");
  // A negative zero is reported as plain zero.
  if (valor.Digitos == QStringLiteral("0")) valor.Negativo = false;
  return valor;
}

}  // namespace

// The header must be read first because it yields FChave, which the blob file needs. A file that
// cannot be opened raises EParadox with its name.
TTabelaParadox::TTabelaParadox(const QString& arquivoDb, const QStringList& senhas)
    : FNome(QFileInfo(arquivoDb).fileName()), FArquivo(arquivoDb) {
  if (!FArquivo.open(QIODevice::ReadOnly))
    throw EParadox(QStringLiteral("O arquivo %1 não pôde ser aberto para leitura.").arg(FNome));
  LeCabecalho(senhas);
  FBlob = std::make_unique<TArquivoBlobParadox>(arquivoDb, FChave);
}

TTabelaParadox::~TTabelaParadox() = default;

// The message reads "O arquivo <nome> <defeito>", so every defect text begins with a verb phrase.
void TTabelaParadox::Falha(const QString& defeito) const {
  throw EParadox(QStringLiteral("O arquivo %1 %2").arg(FNome, defeito));
}

// Validates the first 0x58 bytes, then rereads the whole header from the start so the second part
// and the field list share one buffer and one set of offsets.
void TTabelaParadox::LeCabecalho(const QStringList& senhas) {
  const QByteArray inicio = FArquivo.read(TamanhoCabecalhoComum);
  if (inicio.size() < TamanhoCabecalhoComum) Falha(QStringLiteral("é curto demais para uma tabela Paradox."));
  const char* c = inicio.constData();
  FTamanhoRegistro = Le16(c + 0x00);
  FTamanhoCabecalho = Le16(c + 0x02);
  const int tipoArquivo = static_cast<unsigned char>(c[0x04]);
  const int tamanhoTabela = static_cast<unsigned char>(c[0x05]);
  FRegistros = Le32(c + 0x06);
  FBlocosNoCabecalho = Le16(c + 0x0C);
  FPrimeiroBloco = Le16(c + 0x0E);
  const int codigoVersao = static_cast<unsigned char>(c[0x39]);
  FVersao = VersaoDoCodigo(codigoVersao);
  // The version is checked before the file type, because the code's meaning depends on it.
  if (FVersao == 0)
    Falha(QStringLiteral("tem uma versão de Paradox desconhecida (código %1).").arg(codigoVersao));
  // Only type 0 carries a key-field count (at 0x23); type 2 has no key fields.
  if (tipoArquivo != 0 && tipoArquivo != 2)
    Falha(QStringLiteral("não é uma tabela de dados Paradox (tipo de arquivo %1).").arg(tipoArquivo));
  // The block size byte is in kilobytes; 1 to 32 is accepted, so a block is 1024 to 32768 bytes.
  if (tamanhoTabela < 1 || tamanhoTabela > 32)
    Falha(QStringLiteral("tem um tamanho de bloco inválido (%1 KB).").arg(tamanhoTabela));
  FTamanhoBloco = tamanhoTabela * 1024;
  FCamposChave = tipoArquivo == 0 ? static_cast<std::int16_t>(Le16(c + 0x23)) : 0;
  // The header can neither be shorter than the common part nor end past the file.
  if (FTamanhoCabecalho < TamanhoCabecalhoComum || FTamanhoCabecalho > FArquivo.size())
    Falha(QStringLiteral("está truncado: o cabeçalho termina depois do fim do arquivo."));
  if (!FArquivo.seek(0)) Falha(QStringLiteral("não pôde ser lido."));
  const QByteArray cabecalho = FArquivo.read(FTamanhoCabecalho);
  if (cabecalho.size() != FTamanhoCabecalho) Falha(QStringLiteral("não pôde ser lido."));

  // Tables of version 4.0 and later carry the second part, holding the code page and key.
  const bool temSegundaParte = FVersao >= 40;
  if (temSegundaParte && FTamanhoCabecalho < TamanhoCabecalhoDados)
    Falha(QStringLiteral("está truncado: o cabeçalho é curto demais."));
  // Versions before 4 name no code page: those tables were written by Paradox for DOS.
  FPaginaCodigo = temSegundaParte ? Le16(cabecalho.constData() + 0x6A) : 437;
  // FPagina decodes field names, alfa values and memo text.
  FPagina = TPaginaCodigoParadox(FPaginaCodigo);
  // Up to 3.5 the key is in the common header; from 4.0 on in the second part, where the common one
  // holds a mark instead (tables written by other tools may keep it in both).
  const std::uint32_t chaveComum = Le32(c + 0x25);
  FChave = temSegundaParte ? Le32(cabecalho.constData() + 0x5C) : chaveComum;
  // With a zero key in the second part, the common slot is used unless it only holds the mark.
  if (FChave == 0 && temSegundaParte && chaveComum != ChaveNaSegundaParte) FChave = chaveComum;
  // The header keeps the key; a password is only ever checked against it, never needed.
  Q_UNUSED(senhas);
  LeCampos(cabecalho);

  // Whole blocks after the header, rounded up for a short last block and capped at 65535 because
  // block numbers are 16 bits. Example: 2048-byte blocks and 4196 data bytes give 3 blocks.
  const std::int64_t dados = FArquivo.size() - FTamanhoCabecalho;
  FBlocosNoArquivo =
      static_cast<int>(std::min<std::int64_t>((dados + FTamanhoBloco - 1) / FTamanhoBloco, 65535));
  // LeCampos has already ensured the record size is above zero, so this division is sound.
  // Example: 2048-byte blocks and 100-byte records hold 20 records, so a header claiming more than
  // 20 × 65535 is refused.
  const std::int64_t porBloco = (FTamanhoBloco - CabecalhoBloco) / FTamanhoRegistro;
  if (FRegistros > porBloco * 65535)
    Falha(QStringLiteral("tem um número de registros impossível (%1).").arg(FRegistros));
}

// The header holds one (type, size) byte pair per field from base, then a stretch skipped by size,
// then the NUL-terminated field names in the same order.
void TTabelaParadox::LeCampos(const QByteArray& cabecalho) {
  const char* c = cabecalho.constData();
  const int numCampos = static_cast<std::int16_t>(Le16(c + 0x21));
  const int base = FVersao >= 40 ? TamanhoCabecalhoDados : TamanhoCabecalhoComum;
  // The table-name area is 261 bytes from version 7.0 on, and 79 before.
  const int tamanhoNomeTabela = FVersao >= 70 ? 261 : 79;
  std::int64_t posicao =
      base + std::int64_t(numCampos) * 2 + 4 + std::int64_t(numCampos) * 4 + tamanhoNomeTabela;
  // The count is signed, so a negative is rejected; the position is computed in 64 bits so a huge
  // count cannot wrap before the bounds check.
  if (numCampos <= 0 || posicao > cabecalho.size())
    Falha(QStringLiteral("está danificado: a lista de campos não cabe no cabeçalho."));
  if (FCamposChave < 0 || FCamposChave > numCampos)
    Falha(QStringLiteral("está danificado: indica %1 campos de chave.").arg(FCamposChave));
  int soma = 0;
  for (int i = 0; i < numCampos; ++i) {
    const auto codigo = static_cast<unsigned char>(c[base + i * 2]);
    const int tamanho = static_cast<unsigned char>(c[base + i * 2 + 1]);
    const auto* conhecido = std::find_if(std::begin(TiposArquivo), std::end(TiposArquivo),
                                         [codigo](const TTipoArquivo& t) { return t.Codigo == codigo; });
    if (conhecido == std::end(TiposArquivo))
      Falha(QStringLiteral("tem um campo de tipo desconhecido (código 0x%1 no campo %2).")
                .arg(codigo, 2, 16, QLatin1Char('0'))
                .arg(i + 1));
    TCampoParadox campo;
    campo.Tipo = conhecido->Tipo;
    // For BCD the size byte holds the number of decimals, and the record width is always 17.
    campo.Tamanho = campo.Tipo == TTipoParadox::Bcd ? TamanhoBcd : tamanho;
    campo.Decimais = campo.Tipo == TTipoParadox::Bcd ? tamanho : 0;
    const int fixo = TamanhoFixo(campo.Tipo);
    // A fixed-size kind must have exactly its size, no field may be empty, a blob field must hold
    // its 10-byte pointer, and BCD has at most 32 decimals.
    if ((fixo && campo.Tamanho != fixo) || campo.Tamanho == 0 || (EhBlob(campo.Tipo) && campo.Tamanho < 10) ||
        campo.Decimais > 32)
      Falha(QStringLiteral("está danificado: o campo %1 tem um tamanho inválido (%2).")
                .arg(i + 1)
                .arg(tamanho));
    soma += campo.Tamanho;
    FCampos.push_back(campo);
  }
  // The sum must equal the record size; this also guarantees a record size above zero for later
  // divisions.
  if (soma != FTamanhoRegistro)
    Falha(QStringLiteral("está danificado: os campos somam %1 bytes e o registro tem %2.")
              .arg(soma)
              .arg(FTamanhoRegistro));
  for (auto& campo : FCampos) {
    const char* nome = c + posicao;
    // Each name search is bounded by the rest of the header, so a missing terminator fails instead
    // of reading past the buffer.
    const auto* fim = static_cast<const char*>(
        std::memchr(nome, '\0', static_cast<std::size_t>(cabecalho.size() - posicao)));
    if (!fim) Falha(QStringLiteral("está danificado: os nomes dos campos não cabem no cabeçalho."));
    campo.Nome = FPagina.Decodifica(nome, static_cast<std::size_t>(fim - nome));
    posicao += fim - nome + 1;
  }
}

// Blocks are numbered from 1. Each block may be loaded once per walk, so a chain that points back
// to a visited block fails rather than loops.
void TTabelaParadox::CarregaBloco(int numero) {
  // A block the header counts but the file lacks was cut off; one past both was never there.
  if (numero < 1 || numero > std::max(FBlocosNoArquivo, FBlocosNoCabecalho))
    Falha(QStringLiteral("está danificado: a corrente de blocos aponta o bloco %1, fora do arquivo.")
              .arg(numero));
  // Allocated on the first load with one slot per possible block plus the unused slot 0.
  if (FVisitados.empty())
    FVisitados.assign(static_cast<std::size_t>(std::max(FBlocosNoArquivo, FBlocosNoCabecalho)) + 1, false);
  if (FVisitados[static_cast<std::size_t>(numero)])
    Falha(QStringLiteral("está danificado: a corrente de blocos volta ao bloco %1.").arg(numero));
  FVisitados[static_cast<std::size_t>(numero)] = true;
  // The engine may leave the last block short in the file, up to its last record.
  const std::int64_t inicio = FTamanhoCabecalho + std::int64_t(numero - 1) * FTamanhoBloco;
  const auto presentes =
      static_cast<int>(std::clamp<std::int64_t>(FArquivo.size() - inicio, 0, FTamanhoBloco));
  const QString truncado =
      QStringLiteral("está truncado: o bloco %1 termina depois do fim do arquivo.").arg(numero);
  if (presentes < CabecalhoBloco) Falha(truncado);
  // Zero-fills first so the missing tail of a short last block reads as zeros; decryption always
  // covers the full block size.
  FBloco.fill('\0', FTamanhoBloco);
  if (!FArquivo.seek(inicio) || FArquivo.read(FBloco.data(), presentes) != presentes)
    Falha(QStringLiteral("não pôde ser lido no bloco %1.").arg(numero));
  if (FChave)
    TCriptografiaParadox::DecifraBlocoDados(reinterpret_cast<unsigned char*>(FBloco.data()),
                                            static_cast<std::size_t>(FTamanhoBloco), FChave,
                                            static_cast<unsigned>(numero));
  FBlocoAtual = numero;
  FProximoBloco = Le16(FBloco.constData());
  const int adicional = static_cast<std::int16_t>(Le16(FBloco.constData() + 4));
  // A negative size means no records. Example: 100-byte records and a value of 300 mean 300/100 +
  // 1 = 4 records.
  FLinhasNoBloco = adicional < 0 ? 0 : adicional / FTamanhoRegistro + 1;
  FLinhaNoBloco = 0;
  // The first check is against the block's capacity; the one below is against the bytes the file
  // actually holds.
  if (CabecalhoBloco + std::int64_t(FLinhasNoBloco) * FTamanhoRegistro > FTamanhoBloco)
    Falha(
        QStringLiteral("está danificado: o bloco %1 diz ter mais registros do que cabem nele.").arg(numero));
  if (CabecalhoBloco + std::int64_t(FLinhasNoBloco) * FTamanhoRegistro > presentes) Falha(truncado);
}

// On the first call the walk starts at the header's first block, where 0 means there is no chain.
// Each later call continues from the saved block and row.
bool TTabelaParadox::Proximo(std::vector<TValorParadox>& linha) {
  if (!FIniciado) {
    FIniciado = true;
    FProximoBloco = FRegistros > 0 || FPrimeiroBloco != 0 ? FPrimeiroBloco : 0;
    FLinhasNoBloco = FLinhaNoBloco = 0;
  }
  // Loops because a block may hold no records, and then the next one in the chain is loaded.
  while (FLinhaNoBloco >= FLinhasNoBloco) {
    // The chain ended; fewer rows than the header promised means the file was cut off.
    if (FProximoBloco == 0) {
      if (FLidos < FRegistros)
        Falha(QStringLiteral("está truncado: a corrente de blocos termina depois de %1 dos %2 registros.")
                  .arg(FLidos)
                  .arg(FRegistros));
      return false;
    }
    CarregaBloco(FProximoBloco);
  }
  // Also bounds the walk: a chain never yields more rows than the header's count.
  if (FLidos >= FRegistros)
    Falha(QStringLiteral("está danificado: os blocos têm mais registros do que os %1 do cabeçalho.")
              .arg(FRegistros));
  const auto* registro = reinterpret_cast<const unsigned char*>(FBloco.constData()) + CabecalhoBloco +
                         std::size_t(FLinhaNoBloco) * std::size_t(FTamanhoRegistro);
  ++FLinhaNoBloco;
  ++FLidos;
  // The caller's vector is reused, so its capacity is kept between rows.
  linha.clear();
  linha.reserve(FCampos.size());
  // Fields lie back to back in descriptor order, each advancing by its width.
  for (const auto& campo : FCampos) {
    linha.push_back(Valor(campo, registro));
    registro += campo.Tamanho;
  }
  return true;
}

// The zero test comes first. For example, a Logico stored as 00 is NULL, while 80 is false.
TValorParadox TTabelaParadox::Valor(const TCampoParadox& campo, const unsigned char* dados) {
  if (TudoZero(dados, campo.Tamanho)) return std::monostate{};
  switch (campo.Tipo) {
    case TTipoParadox::Alfa: {
      const auto* fim =
          static_cast<const unsigned char*>(std::memchr(dados, '\0', std::size_t(campo.Tamanho)));
      // The text ends at the first NUL or at the field's end, and trailing spaces are trimmed.
      int tamanho = fim ? static_cast<int>(fim - dados) : campo.Tamanho;
      while (tamanho > 0 && dados[tamanho - 1] == ' ') --tamanho;
      return FPagina.Decodifica(reinterpret_cast<const char*>(dados), std::size_t(tamanho));
    }
    case TTipoParadox::Curto:
    case TTipoParadox::Longo:
    case TTipoParadox::Autoincremento:
      return InteiroComSinalInvertido(dados, campo.Tamanho);
    case TTipoParadox::Data: {
      // The stored number counts days from day 1, so a stored 1 becomes Julian day 1721426.
      const QDate data = QDate::fromJulianDay(InteiroComSinalInvertido(dados, 4) + DiaJulianoAntesDoUm);
      if (!data.isValid()) Falha(QStringLiteral("tem uma data inválida no campo %1.").arg(campo.Nome));
      return data;
    }
    case TTipoParadox::Hora: {
      // Milliseconds since midnight, which must fall within one day.
      const std::int64_t ms = InteiroComSinalInvertido(dados, 4);
      if (ms < 0 || ms >= MsPorDia)
        Falha(QStringLiteral("tem uma hora inválida no campo %1.").arg(campo.Nome));
      return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
    }
    case TTipoParadox::DataHora: {
      const double ms = DuploOrdenavel(dados);
      // The bound keeps the rounded value well inside qint64 before the day split.
      if (!std::isfinite(ms) || std::fabs(ms) > 4.0e17)
        Falha(QStringLiteral("tem uma data e hora inválida no campo %1.").arg(campo.Nome));
      // wall-clock values: carried in UTC so that no time zone moves them
      const auto total = static_cast<qint64>(std::llround(ms));
      // Floor division keeps the time of day non-negative. Example: total -1 gives dias -1 and
      // time 86399999 ms, the last millisecond of the day before.
      const qint64 dias = total >= 0 ? total / MsPorDia : -((-total + MsPorDia - 1) / MsPorDia);
      return QDateTime(QDate::fromJulianDay(dias + DiaJulianoAntesDoUm),
                       QTime::fromMSecsSinceStartOfDay(static_cast<int>(total - dias * MsPorDia)),
                       QTimeZone::utc());
    }
    case TTipoParadox::Moeda:
    case TTipoParadox::Numero:
      return DuploOrdenavel(dados);
    case TTipoParadox::Logico:
      // Only the low seven bits decide the value; a stored 80 is false.
      return (dados[0] & 0x7F) != 0;
    case TTipoParadox::Bcd:
      // A BCD that is not all zero can still lack the filled mark, and it is then NULL too.
      if (BcdVazio(dados)) return std::monostate{};
      return Decimal(dados, campo.Decimais);
    case TTipoParadox::Bytes:
      return QByteArray(reinterpret_cast<const char*>(dados), campo.Tamanho);
    default:
      // The remaining kinds are the blob kinds.
      return Blob(campo, dados);
  }
}

// A blob field holds the value's first bytes, then where the rest lives in the .MB: position,
// length and a modification number. A value short enough lives in the record alone.
TValorParadox TTabelaParadox::Blob(const TCampoParadox& campo, const unsigned char* dados) {
  const int noRegistro = campo.Tamanho - 10;
  const char* ponteiro = reinterpret_cast<const char*>(dados) + noRegistro;
  const std::uint32_t posicao = Le32(ponteiro);
  const std::uint32_t tamanho = Le32(ponteiro + 4);
  // A zero length is NULL even when the prefix bytes are set.
  if (tamanho == 0) return std::monostate{};
  QByteArray bruto;
  // Example: a 20-byte field has a 10-byte prefix, so a length of 7 at position 0 is taken from
  // the record without touching the blob file.
  if (posicao == 0 && tamanho <= std::uint32_t(noRegistro))
    bruto = QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  else
    bruto = FBlob->Le(posicao, tamanho);
  // The two memo text kinds are decoded with the table's code page after trailing NULs are
  // trimmed; the other blob kinds stay raw bytes.
  if (campo.Tipo == TTipoParadox::Memo || campo.Tipo == TTipoParadox::MemoFormatado) {
    qsizetype fim = bruto.size();
    while (fim > 0 && bruto[fim - 1] == '\0') --fim;
    return FPagina.Decodifica(bruto.constData(), std::size_t(fim));
  }
  return bruto;
}
