// The base of the tries that read a stored image in place. An open trie shares the image's buffer,
// so whoever opened it may let go of theirs. Open and Close must not overlap with any other use.
#pragma once

#include "utility/trie/base_trie.h"
#include "utility/trie/buffered_resource.h"

class BufferedTrie : public BaseTrie {
 public:
  // A trie that fails to open holds no words.
  bool Open(const ResourcePiece& image) {
    m_image = image;
    return Init();
  }

  bool Close() {
    const bool bDone = Deinit();
    m_image = ResourcePiece();
    return bDone;
  }

  // Parses the head of the image.
  virtual bool Init() { return false; }
  // Forgets what Init learnt.
  virtual bool Deinit() { return false; }

 protected:
  const ResourcePiece& Image() const { return m_image; }

 private:
  ResourcePiece m_image;
};
