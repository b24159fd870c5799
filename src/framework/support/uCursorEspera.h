#pragma once

// The hourglass for as long as the object lives: a step that keeps the user waiting shows it
// and gives the normal cursor back however it ends.
class TCursorEspera {
 public:
  TCursorEspera();
  ~TCursorEspera();
  TCursorEspera(const TCursorEspera&) = delete;
  TCursorEspera& operator=(const TCursorEspera&) = delete;
};
