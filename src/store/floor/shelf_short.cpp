/*
 * Places clones of catalogue products and their price tags on a shelf, either as a grid of one
 * product or as a single line of different ones. Awake has to measure the collider before either
 * fill, since both derive their slots from width and depth. The fills collect products in
 * discountItem, which the price search, the removal and the rolling then share. activeItemID is
 * compared with positions in that list, so the methods that start a roll first drop products that
 * have left it, then hand the list to GamePlay::itemRoller.
 */
#include "store/floor/shelf_short.h"

#include "core/game_play.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "store/floor/item_roller.h"
#include "store/floor/price_tag.h"

#include <algorithm>

namespace aisle {

namespace {

const glm::quat kHalfTurn = Transform::EulerToQuat({0.0f, 180.0f, 0.0f});
const glm::quat kQuarterTurn = Transform::EulerToQuat({0.0f, 90.0f, 0.0f});

// A clone of `original` at a world pose, then turned about its own vertical axis.
GameObject* PlaceClone(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                       const glm::quat& turn) {
    GameObject* copy = Scene::Instantiate(original);
    if (!copy) return nullptr;
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation * turn);
    return copy;
}

// A price tag in front of a slot, showing `price` × `discont`; false when none could be made.
bool PlaceTag(const Template& priceTag, const glm::vec3& position, const glm::quat& rotation, float price,
              float discont) {
    if (priceTag.empty()) return false;
    GameObject* go = Scene::Instantiate(priceTag);
    if (!go) return false; // the missing template is already logged
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    if (auto* tag = go->GetComponent<PriceTag>()) tag->SetPrice(price, discont);
    go->transform().SetRotation(rotation * kQuarterTurn);
    return true;
}

// A closing line's discounted products each draw a factor: free about one time
// in nine, else 0.75 to 1.00 in steps of 0.05.
float DrawLineDiscount() {
    // Both numbers are drawn even when the product turns out free, so a call takes two draws
    // whatever its result. A 17 with a 40 gives 0.85; a 17 with a 10 gives 0.
    const int e = Random::Range(15, 21);
    const int f = Random::Range(0, 100);
    return f <= 10 ? 0.0f : static_cast<float>(e) / 20.0f;
}

// Products are cloned from catalogue entries that never start; a live entry
// has applied its corrections to itself, and its clones would take them twice.
void WarnIfLive(const Item& product) {
    if (product.gameObject().activeInHierarchy())
        Debug::LogWarning("Product " + product.gameObject().Path() +
                          " is a live object; keep the catalogue inactive");
}

} // namespace

void ShelfShort::Awake() {
    lastDirection = -1;
    const auto* box = gameObject().GetComponent<BoxCollider>();
    if (!box) {
        Debug::LogWarning("ShelfShort " + gameObject().Path() + " has no box collider");
        return;
    }
    // Only the shelf's own scale is applied to the collider size; scaling on a parent does not
    // enter the measures.
    const glm::vec3 scale = transform().localScale();
    width = box->size().z * scale.z;
    depth = box->size().x * scale.x;
    height = box->size().y * scale.y;
}

glm::vec3 ShelfShort::Origin() const {
    return {(isCentralPivot ? depth / 2 : depth) + offsetPosition.x,
            (isCentralPivot ? height / 2 : 0.0f) + offsetPosition.y, -width / 2 + offsetPosition.z};
}

void ShelfShort::FillShelf(const Template& priceTag, float discont, const Item* item, int rows, int lines) {
    if (rows <= 0) return;
    if (!item) {
        Debug::LogWarning("ShelfShort " + gameObject().Path() + " was given no product to place");
        return;
    }
    WarnIfLive(*item);
    const glm::vec3 origin = Origin();
    const glm::vec3 shelfPos = transform().position();
    const glm::quat shelfRot = transform().rotation();
    const float listPrice = item->price * GamePlay::priceMultiply;
    // baseFreeSpace widens the division without getting products, which leaves a gap at the low z
    // end. With width 2, four rows and a baseFreeSpace of 1 the pitch is 0.4: row 0 stands at 1.8
    // and row 3 at 0.6, both measured from the origin's z.
    const float pitch = width / static_cast<float>(rows + baseFreeSpace);
    for (int i = 0; i < rows; ++i) {
        const float c = pitch * (static_cast<float>(rows - 1 - i + baseFreeSpace) + 0.5f);
        for (int j = 0; j < lines; ++j) {
            const glm::vec3 at =
                shelfPos + glm::vec3(origin.x - depth / lines * (j + 0.5f), origin.y, origin.z + c);
            GameObject* copy = PlaceClone(item->gameObject(), at, shelfRot, kHalfTurn);
            auto* placed = copy ? copy->GetComponent<Item>() : nullptr;
            if (!placed) continue;
            placed->price = listPrice * discont;
            placed->shelf = this;
            if (discont < 1.0f) {
                placed->isOnDiscount = true;
                discountItem.emplace_back(placed);
            }
        }
        // The tag gets the undiscounted price because SetPrice multiplies by the factor itself. At
        // 2.00 and 0.75 it shows 1.50; passing the product's already reduced price would take the
        // discount twice.
        PlaceTag(priceTag, shelfPos + glm::vec3(origin.x - depth - 0.04f, origin.y - 0.06f, origin.z + c),
                 shelfRot, listPrice, discont);
    }
}

void ShelfShort::FillShelfArray(const Template& priceTag, float discont, const std::vector<Ref<Item>>& item,
                                bool isDifferentPrice) {
    // Entries naming no product (an unknown id in scene data) hold no slot.
    std::vector<const Item*> line;
    line.reserve(item.size());
    for (const Ref<Item>& entry : item) {
        if (entry) {
            WarnIfLive(*entry);
            line.push_back(entry.get());
        } else {
            Debug::LogWarning("ShelfShort " + gameObject().Path() + " skips a missing product of its line");
        }
    }
    const int n = static_cast<int>(line.size());
    rowCount = n;
    lineCount = 1;
    // The line starts with its last product as the active one, the one nearest the free space. An
    // empty line leaves both at -1.
    moveItemID = activeItemID = n - 1;
    const int slots = n + freeSpace;
    const float c = slots > 0 ? width / static_cast<float>(slots) : 0.0f;
    itemDeltaX = c;

    const glm::vec3 origin = Origin();
    const glm::vec3 shelfPos = transform().position();
    const glm::quat shelfRot = transform().rotation();
    float factor = discont;
    float zLast = 0.0f;
    bool tagsPlaced = false;
    for (int k = 0; k < n; ++k) {
        const float zk = c * (static_cast<float>(n - 1 - k + freeSpace) + 0.5f);
        zLast = zk;
        GameObject* copy = PlaceClone(line[k]->gameObject(),
                                      shelfPos + glm::vec3(origin.x - depth / 2, origin.y, origin.z + zk),
                                      shelfRot, kQuarterTurn);
        if (factor < 1.0f && isDifferentPrice) factor = DrawLineDiscount();
        if (auto* placed = copy ? copy->GetComponent<Item>() : nullptr) {
            placed->SetPrice(factor * placed->price * GamePlay::priceMultiply, factor);
            placed->shelf = this;
            // Products of a line join discountItem even at full price, because rolling works on
            // that list.
            placed->isOnDiscount = true;
            discountItem.emplace_back(placed);
        }
        if (!isDifferentPrice) {
            tagsPlaced |= PlaceTag(
                priceTag, shelfPos + glm::vec3(origin.x - depth - 0.04f, origin.y - 0.06f, origin.z + zk),
                shelfRot, line[0]->price * GamePlay::priceMultiply, factor);
        }
    }
    const float v = tagsPlaced ? -0.06f : 0.0f;
    // One pitch past the last product, at the edge where the tags stand, and lowered with them if
    // a tag was made. With width 2, three products and a freeSpace of 1 the pitch is 0.5, the last
    // product is at 0.75 and this point at 0.25.
    showPoint = shelfPos + glm::vec3(origin.x - depth, origin.y + v, origin.z + zLast - c);
}

int ShelfShort::IndexOf(const Item* m_item) const {
    for (size_t i = 0; i < discountItem.size(); ++i)
        if (discountItem[i].get() == m_item) return static_cast<int>(i);
    return -1;
}

void ShelfShort::ClearInCartItem() {
    // A product gone from the scene (a found egg) has left the line just as one in the cart.
    const size_t before = discountItem.size();
    std::erase_if(discountItem, [](const Ref<Item>& entry) { return !entry || entry->inCart; });
    const int removed = static_cast<int>(before - discountItem.size());
    // Both indices drop by the number of products removed, wherever those stood in the line. With
    // four products and index 3, one taken product leaves three and index 2.
    moveItemID -= removed;
    activeItemID -= removed;
}

void ShelfShort::StartItemRoll(bool isNext) {
    ItemRoller* roller = GamePlay::itemRoller.get();
    if (!roller) return;
    ClearInCartItem();
    if (!discountItem.empty()) roller->StartRollingSingle(discountItem, *this, isNext);
}

bool ShelfShort::StartItemRollIfNeed(const Item* m_item) {
    ItemRoller* roller = GamePlay::itemRoller.get();
    if (!roller) return false;
    ClearInCartItem();
    if (discountItem.size() <= 1) return false;
    // Looked up only after the clearing above, which shifts positions and activeItemID alike. A
    // product that is not in the list yields -1 and so counts as lying before the active one.
    const int p = IndexOf(m_item);
    if (p == activeItemID) return false;
    roller->StartRollingSingle(discountItem, *this, activeItemID >= p);
    return true;
}

int ShelfShort::GetNeedDirectionToRoll(const Item* m_item) const {
    if (discountItem.size() <= 1) return 0;
    const int p = IndexOf(m_item);
    if (p == activeItemID) return 0;
    // Agrees with StartItemRollIfNeed: 1 matches its isNext being true, -1 its being false, and 0
    // means no roll is needed. With index 3 active, product 1 gives 1. The list is not cleared
    // here, so products already in the cart still count.
    return activeItemID < p ? -1 : 1;
}

Item* ShelfShort::GetDiscontItem() const {
    Item* best = nullptr;
    float bestPrice = 1000000.0f;
    for (const Ref<Item>& entry : discountItem) {
        Item* it = entry.get();
        if (!it || it->isEasterEgg || it->inCart || it->isTouched) continue;
        // The strict comparison keeps the earlier product when prices are equal. A free product,
        // at 0, beats any with a positive price, and one priced at 1000000 or more is not chosen.
        if (it->price < bestPrice) {
            bestPrice = it->price;
            best = it;
        }
    }
    return best;
}

void ShelfShort::DestroyItem(const Item* d_item) {
    if (!d_item) return;
    for (auto it = discountItem.begin(); it != discountItem.end(); ++it) {
        if (it->get() == d_item && !d_item->inCart) {
            // The object is destroyed while the entry still leads to it. Erasing invalidates the
            // iterator, hence the return straight after.
            Scene::Destroy(&(*it)->gameObject());
            discountItem.erase(it);
            return;
        }
    }
}

} // namespace aisle
