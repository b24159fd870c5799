/*
 * Reads memo and other large values from the .MB file beside a Paradox table. The file is located
 * and opened on the first Le, then stays open for later calls. Le splits the record's pointer into
 * a block offset and a slot index, reads the block header, and either takes a whole-block value or
 * follows a slot pointer inside a shared block, checking each stored size against the one the
 * record gives. All reads go through LeTrecho, which refuses ranges past the end of the file and,
 * when the table has a key, deciphers whole 256-byte pieces around the bytes it returns.
 */
#include "uArquivoBlobParadox.h"

#include <QDir>
#include <QFileInfo>

#include "uCriptografiaParadox.h"
#include "uEParadox.h"
#include "uEntradaSemCaixa.h"

namespace {

// The .MB file is made of 4 KB blocks; a value lives whole in one block of type 2, or in a slot
// of a block of type 3 shared by small values.
constexpr std::int64_t TamanhoBlocoBlob = 4096;
constexpr unsigned char BlocoUnico = 2;
constexpr unsigned char BlocoRepartido = 3;
// A whole-block value starts after a 9-byte header whose length field sits at byte 3.
constexpr int CabecalhoBlocoUnico = 9;
// In a shared block the 5-byte slot pointers start at byte 12, at most 64 of them.
constexpr int InicioPonteirosRepartido = 12;
constexpr int PonteirosPorBloco = 64;

std::uint32_t Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  // Little-endian: bytes 01 02 00 00 give 0x201.
  return u[0] | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) | (std::uint32_t(u[3]) << 24);
}

}  // namespace

TArquivoBlobParadox::TArquivoBlobParadox(const QString& arquivoDb, std::uint32_t chave)
    : FArquivoDb(arquivoDb), FChave(chave) {}

QString TArquivoBlobParadox::Nome() const {
  // Before Abre the name is derived from the table's file; after it, the name actually found on
  // disk is given.
  return FCaminho.isEmpty() ? QFileInfo(FArquivoDb).completeBaseName() + QStringLiteral(".MB")
                            : QFileInfo(FCaminho).fileName();
}

void TArquivoBlobParadox::Abre() {
  if (FArquivo.isOpen()) return;
  const QFileInfo db(FArquivoDb);
  const QString procurado = db.completeBaseName() + QStringLiteral(".MB");
  // Found in any letter case, since the files may come from a case-insensitive file system.
  FCaminho = EntradaSemCaixa(db.absolutePath(), procurado);
  if (FCaminho.isEmpty() || !QFileInfo(FCaminho).isFile())
    throw EParadox(QStringLiteral("O arquivo %1 não foi encontrado: a tabela %2 guarda memos nele.")
                       .arg(procurado, db.fileName()));
  FArquivo.setFileName(FCaminho);
  if (!FArquivo.open(QIODevice::ReadOnly))
    throw EParadox(QStringLiteral("O arquivo %1 não pôde ser aberto para leitura.").arg(Nome()));
}

// Reads bytes of the file; an encrypted file is deciphered by whole 256-byte pieces around them.
QByteArray TArquivoBlobParadox::LeTrecho(std::int64_t inicio, std::int64_t tamanho) {
  // The requested range is checked against the file size before any widening for decryption.
  if (inicio < 0 || tamanho < 0 || inicio + tamanho > FArquivo.size())
    throw EParadox(
        QStringLiteral("O arquivo %1 está truncado: um valor termina depois do fim do arquivo.").arg(Nome()));
  // With a key, for example inicio 0x1234 and tamanho 10: base is 0x1200, the end 0x123E rounds up
  // to 0x1300, 256 bytes are read and deciphered, and the slice from 0x34 of length 10 is
  // returned.
  const std::int64_t base = FChave ? inicio & ~std::int64_t(0xFF) : inicio;
  std::int64_t fim = inicio + tamanho;
  if (FChave) fim = (fim + 0xFF) & ~std::int64_t(0xFF);
  QByteArray bruto(static_cast<qsizetype>(fim - base), '\0');
  if (!FArquivo.seek(base) ||
      FArquivo.read(bruto.data(), std::min<std::int64_t>(bruto.size(), FArquivo.size() - base)) < 0)
    throw EParadox(QStringLiteral("O arquivo %1 não pôde ser lido.").arg(Nome()));
  if (FChave)
    TCriptografiaParadox::DecifraTrechoBlob(reinterpret_cast<unsigned char*>(bruto.data()),
                                            static_cast<std::size_t>(bruto.size()), FChave);
  return bruto.mid(static_cast<qsizetype>(inicio - base), static_cast<qsizetype>(tamanho));
}

QByteArray TArquivoBlobParadox::Le(std::uint32_t posicao, std::uint32_t tamanho) {
  Abre();
  // The upper 24 bits give the block's offset and the low byte the slot: 0x12305 gives block
  // 0x12300, slot 5.
  const std::int64_t bloco = posicao & 0xFFFFFF00u;
  const int indice = static_cast<int>(posicao & 0xFF);
  // Twelve bytes cover both the type byte and the whole-block length field.
  const QByteArray cabecalho = LeTrecho(bloco, InicioPonteirosRepartido);
  const auto tipo = static_cast<unsigned char>(cabecalho[0]);
  const QString defeito = QStringLiteral("O arquivo %1 está danificado: o valor no bloco da posição %2 %3.");
  // Slot 0xFF marks a value that fills one block of its own.
  if (indice == 0xFF) {
    if (tipo != BlocoUnico)
      throw EParadox(defeito.arg(Nome()).arg(bloco).arg(QStringLiteral("não é um bloco de valor")));
    if (Le32(cabecalho.constData() + 3) != tamanho)
      throw EParadox(
          defeito.arg(Nome()).arg(bloco).arg(QStringLiteral("não tem o tamanho que a tabela indica")));
    return LeTrecho(bloco + CabecalhoBlocoUnico, tamanho);
  }
  if (tipo != BlocoRepartido || indice >= PonteirosPorBloco)
    throw EParadox(defeito.arg(Nome()).arg(bloco).arg(QStringLiteral("não está num bloco repartido")));
  // Slot pointer bytes: 0 is the start in 16-byte units from the block, 1 the number of those
  // units, 4 the bytes used in the last one.
  const QByteArray ponteiro = LeTrecho(bloco + InicioPonteirosRepartido + indice * 5, 5);
  const auto paragrafo = static_cast<unsigned char>(ponteiro[0]);
  const auto paragrafos = static_cast<unsigned char>(ponteiro[1]);
  const auto resto = static_cast<unsigned char>(ponteiro[4]);
  // The last unit holds `resto` bytes, or a full 16 when it is 0: 3 units with resto 5 hold 37
  // bytes, with resto 0 they hold 48.
  const std::int64_t guardado = paragrafos == 0 ? 0 : (paragrafos - 1) * 16 + (resto ? resto : 16);
  const std::int64_t inicio = bloco + paragrafo * 16;
  // The value must also end inside its 4096-byte block.
  if (paragrafos == 0 || guardado != tamanho || inicio + tamanho > bloco + TamanhoBlocoBlob)
    throw EParadox(
        defeito.arg(Nome()).arg(bloco).arg(QStringLiteral("não confere com o que a tabela indica")));
  return LeTrecho(inicio, tamanho);
}
