// Every parse makes a node per element and every dropped tree frees them
// all again, hundreds at a time: a free list of node-sized blocks per thread
// hands them back without a trip through the general allocator.
#include <new>
#include <utility>

#include "localization/quill_xml.h"

namespace localization {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

struct NodePool {
  FreeBlock* head = nullptr;
  bool open = true;  // false once the thread is done: later nodes go straight back
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() {
    open = false;
    while (head) ::operator delete(std::exchange(head, head->next));
  }
};

thread_local NodePool pool;

}  // namespace

void* QuillXML::operator new(std::size_t size) {
  if (size != sizeof(QuillXML) || !pool.head) return ::operator new(size);
  return std::exchange(pool.head, pool.head->next);
}

void QuillXML::operator delete(void* node, std::size_t size) noexcept {
  if (size != sizeof(QuillXML) || !pool.open) return ::operator delete(node);
  pool.head = ::new (node) FreeBlock{pool.head};
}

}  // namespace localization
