#pragma once
#include <string>
#include <unordered_map>
#include <vector>

class TCampo;

// Hash of the rows of a dataset by the values of some fields, so that locating a
// record or reading a lookup field costs one probe instead of a scan. The dataset
// keeps it current row by row as records are posted and deleted.
class TIndiceChaves {
 public:
  TIndiceChaves(std::vector<const TCampo*> campos, bool semCaixa);

  void Constroi(const std::vector<int>& linhasVivas, int linhasFisicas);
  void Acrescenta(int linha);
  void Atualiza(int linha);  // the row's key may have changed
  void Remove(int linha);
  // Rows with this key, in no particular order; nullptr when there is none.
  const std::vector<int>* Busca(const std::string& chave) const;
  std::string ChaveNa(int linha) const;

 private:
  void Tira(int linha);
  std::vector<const TCampo*> FCampos;
  bool FSemCaixa;
  std::unordered_map<std::string, std::vector<int>> FMapa;
  std::vector<std::string> FChaveDaLinha;
  std::vector<unsigned char> FPresente;
};
