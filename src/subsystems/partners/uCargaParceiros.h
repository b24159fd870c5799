#pragma once
#include <QString>

class TDaoBDE;
struct TTipoParceiro;

// The loads of a partner list: the partners attached to a price table, and the kind's registry.
class TCargaParceiros {
 public:
  // The attachments of the price table, with the dataset's fields made afresh.
  static void CarregaVinculos(const TTipoParceiro& tipo, TDaoBDE& vinculos, const QString& codigoTabela);
  // The whole registry; the kind's filter then keeps only its partners visible.
  static void CarregaCadastro(const TTipoParceiro& tipo, TDaoBDE& cadastro);
};
