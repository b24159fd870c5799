#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "uTextoAscii.h"

namespace {

bool EsperadoSemMinusculas(const QString& texto) {
  for (const QChar c : texto)
    if (c.unicode() >= 0x80) return false;
  return texto.toUpper() == texto;
}

}  // namespace

// Every character up to U+017F at every place of a text that spans two whole words and a tail:
// the fast test agrees with Unicode's capitals and the copy with the text, wherever the character falls.
TEST(TextoAscii, ConcordaComOCaminhoGeralEmCadaPosicao) {
  for (char16_t c = 0; c < 0x180; ++c) {
    for (int posicao = 0; posicao < 11; ++posicao) {
      QString texto(11, u'M');
      texto[posicao] = QChar(c);
      ASSERT_EQ(TextoAscii::SemMinusculas(texto), EsperadoSemMinusculas(texto))
          << "U+" << std::hex << static_cast<int>(c) << " na posição " << std::dec << posicao;
      std::string bytes(11, '\0');
      const bool ascii = TextoAscii::Copia(texto, bytes.data());
      ASSERT_EQ(ascii, c < 0x80) << "U+" << std::hex << static_cast<int>(c);
      if (ascii) {
        EXPECT_EQ(QString::fromLatin1(bytes.data(), 11), texto);
      }
    }
  }
}

TEST(TextoAscii, TextosCurtosEVazio) {
  const struct {
    const char16_t* texto;
    bool semMinusculas;
  } casos[] = {{u"", true},     {u"A", true},     {u"a", false},          {u"0001", true},  {u"ABC{", true},
               {u"ABC`", true}, {u"ÁGUA", false}, {u"CAIXA 12X1L", true}, {u"Caixa", false}};
  for (const auto& caso : casos) {
    const QString texto = QString::fromUtf16(caso.texto);
    EXPECT_EQ(TextoAscii::SemMinusculas(texto), caso.semMinusculas) << texto.toStdString();
  }
}
