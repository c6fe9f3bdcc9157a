#include "net/List.h"

namespace {

LinkedList* link(LinkedList* list, listNode* node)
{
    (node->prev ? node->prev->next : list->head) = node;
    (node->next ? node->next->prev : list->tail) = node;
    ++list->length;
    return list;
}

void unlink(LinkedList* list, const listNode* node)
{
    (node->prev ? node->prev->next : list->head) = node->next;
    (node->next ? node->next->prev : list->tail) = node->prev;
    --list->length;
}

} // namespace

LinkedList* listCreate()
{
    return new LinkedList;
}

void listRelease(LinkedList* list)
{
    while (list->head)
        listDelNode(list, list->head);
    delete list;
}

LinkedList* listDup(const LinkedList* list)
{
    auto* twin = new LinkedList{.copy = list->copy, .release = list->release, .match = list->match};
    for (const listNode* node = list->head; node; node = node->next) {
        void* value = list->copy ? list->copy(node->value) : node->value;
        if (list->copy && !value) {
            listRelease(twin);
            return nullptr;
        }
        listAddNodeTail(twin, value);
    }
    return twin;
}

LinkedList* listAddNodeHead(LinkedList* list, void* value)
{
    return link(list, new listNode{nullptr, list->head, value});
}
LinkedList* listAddNodeTail(LinkedList* list, void* value)
{
    return link(list, new listNode{list->tail, nullptr, value});
}

LinkedList* listInsertNode(LinkedList* list, listNode* neighbour, void* value, bool after)
{
    return link(list, after ? new listNode{neighbour, neighbour->next, value}
                            : new listNode{neighbour->prev, neighbour, value});
}

void listDelNode(LinkedList* list, listNode* node)
{
    unlink(list, node);
    if (list->release)
        list->release(node->value);
    delete node;
}

void listRotate(LinkedList* list)
{
    listNode* node = list->tail;
    if (!node)
        return;
    unlink(list, node);
    *node = {nullptr, list->head, node->value};
    link(list, node);
}

listIter listGetIterator(const LinkedList* list, ListDirection direction)
{
    return {direction == ListDirection::FromHead ? list->head : list->tail, direction};
}

void listRewind(const LinkedList* list, listIter* iterator)
{
    *iterator = listGetIterator(list, ListDirection::FromHead);
}
void listRewindTail(const LinkedList* list, listIter* iterator)
{
    *iterator = listGetIterator(list, ListDirection::FromTail);
}

listNode* listNext(listIter* iterator)
{
    listNode* node = iterator->next;
    if (node)
        iterator->next = iterator->direction == ListDirection::FromHead ? node->next : node->prev;
    return node;
}

listNode* listSearchKey(const LinkedList* list, void* key)
{
    listNode* node = list->head;
    while (node && !(list->match ? list->match(node->value, key) : node->value == key))
        node = node->next;
    return node;
}

listNode* listIndex(const LinkedList* list, long index)
{
    listIter iterator = listGetIterator(list, index < 0 ? ListDirection::FromTail : ListDirection::FromHead);
    for (long steps = index < 0 ? -(index + 1) : index; steps > 0 && iterator.next; --steps)
        listNext(&iterator);
    return iterator.next;
}
