#pragma once
#include <QChar>
#include <QProcessEnvironment>
#include <QString>
#include <QStringView>
#include <array>

#include "uMoeda.h"

// Free routines shared by the whole program: where the program lives, its INI
// file and version, fixed-width texts, column names as identifiers and amount
// truncation. None of them keeps state.

// Month names and their LIKE values for the month combos; index 0 stands for all months.
inline constexpr std::array<QStringView, 13> MesesNomes{
    u"Todos", u"Janeiro", u"Fevereiro", u"Março",   u"Abril",    u"Maio",    u"Junho",
    u"Julho", u"Agosto",  u"Setembro",  u"Outubro", u"Novembro", u"Dezembro"};
inline constexpr std::array<QStringView, 13> MesesValores{u"%",  u"01", u"02", u"03", u"04", u"05", u"06",
                                                          u"07", u"08", u"09", u"10", u"11", u"12"};

// Directory of the program file, ending with the native separator.
QString DiretorioAplicacao();

// Appends the separator to a directory text unless it already ends with one. A Windows
// text of three characters or fewer ("C:\") is a drive root and is left as it is.
QString IncluiSeparadorFinal(const QString& diretorio, QChar separador);

// The program's INI file beside it: the program file's name with ".ini" (TLocais says which INI is read).
QString ArquivoIniPrograma();

// Value of a key of the INI the program reads (TLocais::ArquivoIni); `padrao` when the file, section or
// key is missing.
QString LeIni(const QString& secao, const QString& chave, const QString& padrao);

// "major.minor.release.build" of this build.
QString VersaoPrograma();
// The user of the operating system: the session's name (USER, USERNAME, LOGNAME of `ambiente`), else
// (a service, a container) the account's; empty when neither is known.
QString UsuarioDoSistema(const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment());

// Deletes the temporary query files "_QSQ<n>.DB" and "_QSQ<n>.MB" (n = 1..10000) that the
// query engine leaves in the program's temporary directory (TLocais::DiretorioTemporario: the program
// directory of a portable tree); files it cannot delete are skipped.
void LimpaTemporarios();
void LimpaTemporarios(const QString& diretorio);

// Widths above this are taken as this: a fixed-width column of the program never comes near.
inline constexpr int LarguraMaximaTexto = 65536;

// Fixed-width text. Kinds: 'A' text then zeros, 'N' zeros then text, 'S' text then blanks,
// 'P' blanks then text, 'C' centred between blanks, 'M' the text read as an amount (the user's
// decimal separator) written in cents with at least `largura` digits. A longer text is never cut.
// A negative width counts as 0; an unknown kind gives the text unchanged. For 'M', an empty text
// is 0 and an unreadable one raises std::invalid_argument.
QString FormataTexto(const QString& texto, int largura, QChar tipo);
// The same with an explicit decimal separator for kind 'M'.
QString FormataTexto(const QString& texto, int largura, QChar tipo, QChar separadorDecimal);

inline int SeInteiro(bool condicao, int a, int b) { return condicao ? a : b; }

// A column name as an identifier: blanks, '/' and '-' become '_', '.' is removed.
QString NomeIdentificador(QStringView nomeColuna);

// The amount cut (not rounded) after `decimais` decimal places; 4 or more leave it unchanged.
// Negative counts are taken as 0.
TMoeda TruncaValor(int decimais, TMoeda valor);
