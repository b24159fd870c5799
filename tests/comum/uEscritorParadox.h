#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <variant>
#include <vector>

// Writes Paradox tables as the suite's own engine leaves them (.DB data file, .MB blob file for memo
// columns), so the import tests can lay out a suite tree with exactly the values, NULLs, code pages,
// block layouts and encryption they need. Test tool only: the program itself never writes Paradox.
//
// Layout written: header (little-endian, 0x800 bytes or a multiple), the v4+ extended header with the
// code page and the encryption value, then the data blocks (next, previous, offset of the last record,
// records). Values in the records are big-endian with the sign bit flipped; NULL is all zero bytes.

enum class TTipoParadoxEscrito {
  Alfa,            // 0x01, Tamanho = length in bytes (1..255)
  Data,            // 0x02, days since 31/12/0000
  Curto,           // 0x03, 16-bit
  Longo,           // 0x04, 32-bit
  Moeda,           // 0x05, double
  Numero,          // 0x06, double
  Logico,          // 0x09
  Memo,            // 0x0C, Tamanho = bytes of the text kept in the record (1..240; 0 means 10)
  MemoFormatado,   // 0x0E, as Memo
  Hora,            // 0x14, milliseconds since midnight
  DataHora,        // 0x15, double: milliseconds since 31/12/0000 00:00
  Autoincremento,  // 0x16, 32-bit
  Bcd              // 0x17, 17 bytes, Tamanho = decimals (0..32)
};

struct TCampoEscrito {
  QString Nome;
  TTipoParadoxEscrito Tipo;
  int Tamanho = 0;  // alpha length, memo text kept in the record, BCD decimals
};

// A BCD value as decimal text: "-123.45", "7", "0.5".
struct TBcdEscrito {
  QString Texto;
};

// One value; std::monostate is NULL. Integers as std::int64_t; Moeda/Numero take double or std::int64_t;
// Bcd takes TBcdEscrito or std::int64_t; an empty QString and an invalid QDate/QTime/QDateTime are NULL.
using TValorEscrito =
    std::variant<std::monostate, QString, std::int64_t, double, TBcdEscrito, QDate, QTime, QDateTime, bool>;

struct TOpcoesEscrita {
  int Versao = 70;          // 30, 35, 40, 50 or 70 (file version byte 0x03, 0x04, 0x09, 0x0B, 0x0C)
  int PaginaCodigo = 1252;  // 1252 or 850: alpha, memo text and field names are encoded in it
  int CamposChave = 0;      // leading key fields; >0 writes a keyed table, rows sorted by the key
  int TamanhoBloco = 2048;  // 1024 * n, n in 1..32
  bool Criptografar = false;
  std::uint32_t ChaveCriptografia = 0;  // the encryption value stored in the header
  // The data blocks are laid out so that the chain order differs from the physical order: with two
  // blocks the chain is 2,1; with more it is 1,n,2,3..n-1 (as Borland's engine leaves a table after
  // inserts split a block).
  bool CadeiaForaDaOrdemFisica = false;
  int RegistrosPorBloco = 0;  // 0: as many as fit; fewer spread a few rows over several blocks
};

// Writes `arquivoDb` (its folder is created) and beside it (same name, extension in the case of the
// .DB's) the .MB when a memo field exists and, for a keyed table that is not encrypted, a one-level .PX
// whose entries fit one block (the key of each data block's first record, in chain order). Throws
// std::invalid_argument for a value that does not fit its field and std::runtime_error when a file cannot be
// written.
void EscreveTabelaParadox(const QString& arquivoDb, const std::vector<TCampoEscrito>& campos,
                          const std::vector<std::vector<TValorEscrito>>& linhas,
                          const TOpcoesEscrita& opcoes = {});

// The block cipher of encrypted tables. A data block is ciphered in 256-byte chunks keyed by the
// encryption value, the chunk's index and the block's number (1-based, as the header counts blocks);
// the .MB file is ciphered whole in 256-byte chunks keyed by the encryption value alone.
void CifraBlocoParadox(QByteArray& bloco, std::uint32_t chave, int numeroBloco);
void DecifraBlocoParadox(QByteArray& bloco, std::uint32_t chave, int numeroBloco);
void CifraBlobParadox(QByteArray& arquivoMb, std::uint32_t chave);
void DecifraBlobParadox(QByteArray& arquivoMb, std::uint32_t chave);

// Deliberately broken files: a test writes a sound table, then spoils one place of it.
// Offset of block `numeroBloco` (1-based) in a written .DB, from its header's sizes.
qint64 PosicaoBlocoParadox(const QString& arquivoDb, int numeroBloco);
// Overwrites bytes at `posicao`; the file grows when they pass its end.
void SobrescreveBytes(const QString& arquivo, qint64 posicao, const QByteArray& bytes);
// Cuts the file to `tamanho` bytes.
void TruncaArquivo(const QString& arquivo, qint64 tamanho);
