// Every parse makes a node per element and every dropped tree frees them
// all again, hundreds at a time: free lists of blocks per thread, one for
// nodes and one for short child lists, hand them back without a trip through
// the general allocator.
#include <new>
#include <utility>

#include "localization/quill_xml.h"

namespace localization {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

class BlockPool {
 public:
  explicit BlockPool(std::size_t blockSize) : blockSize_(blockSize) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool() {
    open_ = false;
    while (head_) ::operator delete(std::exchange(head_, head_->next));
  }

  void* Take(std::size_t size) {
    if (size != blockSize_ || !head_) return ::operator new(size);
    return std::exchange(head_, head_->next);
  }
  void Give(void* block, std::size_t size) noexcept {
    if (size != blockSize_ || !open_) return ::operator delete(block);
    head_ = ::new (block) FreeBlock{head_};
  }

 private:
  std::size_t blockSize_;
  FreeBlock* head_ = nullptr;
  bool open_ = true;  // false once the thread is done: later blocks go straight back
};

thread_local BlockPool nodes(sizeof(QuillXML));

// Made on first use, with the size of a pooled list.
BlockPool& ChildLists(std::size_t listBytes) {
  thread_local BlockPool pool(listBytes);
  return pool;
}

}  // namespace

void* QuillXML::operator new(std::size_t size) { return nodes.Take(size); }

void QuillXML::operator delete(void* node, std::size_t size) noexcept { nodes.Give(node, size); }

void* QuillXML::AllocateChildList(std::size_t bytes) { return ChildLists(kPooledListBytes).Take(bytes); }

void QuillXML::FreeChildList(void* list, std::size_t bytes) noexcept {
  ChildLists(kPooledListBytes).Give(list, bytes);
}

}  // namespace localization
