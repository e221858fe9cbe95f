#include "support/engine/shape_encodings.h"

#include <memory>
#include <sstream>
#include <utility>

#include "common/attr/attr_impl_base.h"
#include "common/attr/poi/attr_brand_name.h"
#include "common/attr/shape/attr_bounding_box.h"
#include "common/attr/shape/attr_geometry_list.h"
#include "common/attr/shape/attr_partial_polygon.h"
#include "common/attr/shape/attr_partial_polyline.h"
#include "common/attr/shape/attr_point.h"
#include "common/attr/shape/attr_polygon.h"
#include "common/attr/shape/attr_polyline.h"
#include "common/geometry/bin_geometry_list.h"
#include "engine/reader/record_cursor.h"

namespace test {
namespace {

constexpr uint32_t kVersion = 0x03000000;
constexpr uint32_t kFieldBits = 32;

void Write(BitWriter& out, uint32_t nValue) { out.U32(nValue); }
void Write(BitWriter& out, const BinPoint& point) { out.I32(point.m_nX).I32(point.m_nY); }
void Write(BitWriter& out, const EntryExitPair& arc) { out.U32(arc.m_nEntry).U32(arc.m_nExit); }
void Write(BitWriter& out, const BinRectangle& box) {
  Write(out, box.m_ptMin);
  Write(out, box.m_ptMax);
}
template <class Element>
void Write(BitWriter& out, const std::vector<Element>& vElements) {
  out.U32(static_cast<uint32_t>(vElements.size()));
  for (const Element& element : vElements) Write(out, element);
}
template <class... Fields>
BitWriter Encode(const Fields&... fields) {
  BitWriter out;
  (Write(out, fields), ...);
  return out;
}

void Read(BitCursor& in, uint32_t& nValue) { nValue = in.U32(); }
void Read(BitCursor& in, BinPoint& point) { point = {in.I32(), in.I32()}; }
void Read(BitCursor& in, EntryExitPair& arc) { arc = {in.U32(), in.U32()}; }
void Read(BitCursor& in, BinRectangle& box) { box = {in.I32(), in.I32(), in.I32(), in.I32()}; }
template <class Element>
void Read(BitCursor& in, std::vector<Element>& vElements) {
  vElements.resize(in.Count(kFieldBits, kFieldBits));
  for (Element& element : vElements) Read(in, element);
}
template <class... Fields>
int DecodeFields(BitCursor& in, Fields&... fields) {
  (Read(in, fields), ...);
  return in.BitsRead();
}

template <class Element>
uint32_t HandOut(const std::vector<Element>& vElements, const Element** ppElements) {
  *ppElements = vElements.empty() ? nullptr : vElements.data();
  return static_cast<uint32_t>(vElements.size());
}

template <class Interface>
class DecodeOnly : public Interface {
 public:
  int FromVesk(FeatureId id, const BYTE* pBuf, FilePosition nPos, uint32_t nBitOffset) override {
    RecordCursor in(m_pReader, id, pBuf, nPos, nBitOffset);
    return Decode(in);
  }
  bool FromKiv(const BYTE*, uint32_t) override { return false; }
  bool ToKiv(OutputStream*) const override { return false; }
  int ToVesk(OutputStream*) const override { return -1; }
  VESK_RESULT_CODE FromFeature(FeatureId) override { return VESK_NOT_SUPPORTED; }
  int GetRelevance(const char*) const override { return -1; }

  VeskReader* m_pReader = nullptr;

 private:
  virtual int Decode(BitCursor& in) = 0;
};

class PointValue : public DecodeOnly<AttrPoint> {
  int Decode(BitCursor& in) override { return DecodeFields(in, m_point); }
  double GetLongitude() const override { return m_point.GetLongitude(); }
  double GetLatitude() const override { return m_point.GetLatitude(); }

  BinPoint m_point;
};

// Leaves it to the engine to check the ranges that it asks for.
class LineValue : public DecodeOnly<AttrPolyline> {
  int Decode(BitCursor& in) override {
    const int nBits = DecodeFields(in, m_vPoints);
    m_line.m_nCount = HandOut(m_vPoints, &m_line.m_pPoints);
    return nBits;
  }
  const BinPoint* GetPoints(uint32_t nFirst, uint32_t) const override {
    return &m_vPoints.at(nFirst);
  }
  const BinPolyline* GetPolyline() const override { return m_vPoints.empty() ? nullptr : &m_line; }
  uint32_t GetNumberOfPoints() const override { return m_line.m_nCount; }
  BinPoint GetFirstPoint() const override {
    return m_vPoints.empty() ? BinPoint() : m_vPoints.front();
  }
  BinPoint GetLastPoint() const override {
    return m_vPoints.empty() ? BinPoint() : m_vPoints.back();
  }

  Points m_vPoints;
  BinPolyline m_line;
};

class LinePieceValue : public DecodeOnly<AttrPartialPolyline> {
  int Decode(BitCursor& in) override { return DecodeFields(in, m_nReference, m_nBegin, m_nEnd); }
  uint32_t GetReferenceId() const override { return m_nReference; }
  uint32_t GetBeginPointIdx() const override { return m_nBegin; }
  uint32_t GetEndPointIdx() const override { return m_nEnd; }

  uint32_t m_nReference = 0;
  uint32_t m_nBegin = 0;
  uint32_t m_nEnd = 0;
};

// Leaves it to the engine to check the rings and runs that it asks for.
class AreaValue : public DecodeOnly<AttrPolygon> {
  int Decode(BitCursor& in) override {
    const int nBits = DecodeFields(in, m_boundary, m_vRingEnds, m_vPoints);
    return !m_vRingEnds.empty() && m_vRingEnds.back() == m_vPoints.size() ? nBits : -1;
  }
  uint32_t GetNumberOfRings() const override { return static_cast<uint32_t>(m_vRingEnds.size()); }
  uint32_t GetPointsInRing(uint32_t nRing, const BinPoint** ppPoints) const override {
    *ppPoints = m_vPoints.data() + RingStart(nRing);
    return m_vRingEnds.at(nRing) - RingStart(nRing);
  }
  uint32_t GetRangePoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override {
    size_t nRing = 0;
    while (m_vRingEnds.at(nRing) <= nFirst) ++nRing;
    uint32_t nPoint = nFirst;
    for (uint32_t nCount = 1;; ++nCount) {
      if (pOut) *pOut++ = m_vPoints.at(nPoint);
      if (nPoint == nLast && nCount > 1) return nCount;
      if (++nPoint == m_vRingEnds[nRing]) nPoint = RingStart(nRing);
    }
  }
  uint32_t GetPoints(const BinPoint** ppPoints) const override {
    return HandOut(m_vPoints, ppPoints);
  }
  const BinRectangle* GetBoundary() const override { return &m_boundary; }
  uint32_t GetRings(const uint32_t** ppEnds) const override { return HandOut(m_vRingEnds, ppEnds); }

  uint32_t RingStart(size_t nRing) const { return nRing == 0 ? 0 : m_vRingEnds.at(nRing - 1); }

  BinRectangle m_boundary;
  std::vector<uint32_t> m_vRingEnds;
  Points m_vPoints;
};

class AreaPieceValue : public DecodeOnly<AttrPartialPolygon> {
  int Decode(BitCursor& in) override {
    return DecodeFields(in, m_nReference, m_nCellType, m_cell, m_vHoles, m_vArcs);
  }
  uint32_t GetReferenceId() const override { return m_nReference; }
  uint8_t GetQuadCellType() const override { return static_cast<uint8_t>(m_nCellType); }
  BinPoint GetLowerBoundary() const override { return m_cell.m_ptMin; }
  BinPoint GetUpperBoundary() const override { return m_cell.m_ptMax; }
  uint32_t GetHoleIndexes(const uint32_t** ppHoles) const override {
    return HandOut(m_vHoles, ppHoles);
  }
  uint32_t GetEntryExitPairs(const EntryExitPair** ppPairs) const override {
    return HandOut(m_vArcs, ppPairs);
  }

  uint32_t m_nReference = 0;
  uint32_t m_nCellType = 0;
  BinRectangle m_cell;
  std::vector<uint32_t> m_vHoles;
  std::vector<EntryExitPair> m_vArcs;
};

class BoxValue : public DecodeOnly<AttrBoundingBox> {
  int Decode(BitCursor& in) override { return DecodeFields(in, m_box); }
  const BinRectangle* GetBoundingBox() const override { return &m_box; }

  BinRectangle m_box;
};

class TileValue : public DecodeOnly<AttrGeometryList> {
  int Decode(BitCursor& in) override {
    uint32_t nKeepWhole = 0;
    const int nBits = DecodeFields(in, m_tile.m_box, m_tile.m_vPoints, m_tile.m_vLines,
                                   m_tile.m_vAreas, nKeepWhole);
    m_list.Clear();
    for (const auto eType : {kGeometryPoint, kGeometryPolyline, kGeometryPolygon}) {
      m_list.AddGroup(eType, nKeepWhole != 0);
    }
    for (const Points& vPoints : m_tile.m_vPoints) AddFeature(m_list.m_vPointGroups[0], vPoints);
    for (const Points& vLine : m_tile.m_vLines) {
      AddFeature(m_list.m_vPolylineGroups[0],
                 {{static_cast<uint32_t>(vLine.size()), vLine.data()}});
    }
    for (const Rings& vRings : m_tile.m_vAreas) {
      std::vector<BinRing> vViews;
      for (const Points& vRing : vRings) {
        vViews.push_back({vRing.data(), static_cast<uint32_t>(vRing.size()), vViews.empty()});
      }
      AddFeature(m_list.m_vPolygonGroups[0], vViews);
    }
    return nBits;
  }
  const BinRectangle* GetBoundingBox() const override { return &m_tile.m_box; }
  const BinGeometryList* GetGeometryList() const override { return &m_list; }

  template <class Element>
  static void AddFeature(GeometryGroup<Element>& group, const std::vector<Element>& vElements) {
    group.m_vElements.insert(group.m_vElements.end(), vElements.begin(), vElements.end());
    group.m_vInfos.push_back(
        {static_cast<uint32_t>(vElements.size()), static_cast<uint32_t>(group.m_vInfos.size())});
  }

  Tile m_tile;
  BinGeometryList m_list;
};

class CodeValue : public DecodeOnly<AttrValue> {
 public:
  static constexpr char kTypeName[] = "plain code";

 private:
  const char* TypeName() const override { return kTypeName; }
  int Decode(BitCursor& in) override {
    in.Skip(kFieldBits);
    return in.BitsRead();
  }
};

class BrandValue : public DecodeOnly<AttrBrandName> {
  int Decode(BitCursor& in) override {
    m_nScore = in.I32();
    m_vNames.resize(in.Count(kFieldBits, kFieldBits));
    for (SingleName& name : m_vNames) {
      name.m_strName.resize(in.Count(kFieldBits, kBitsPerByte));
      for (char& c : name.m_strName) c = static_cast<char>(in.Bits(kBitsPerByte));
    }
    return in.BitsRead();
  }
  int GetRelevance(const char*) const override { return m_nScore; }
  uint32_t GetON(const SingleName** ppNames) const override { return HandOut(m_vNames, ppNames); }
  uint32_t GetAN(const SingleName** ppNames) const override { return HandOut({}, ppNames); }
  uint32_t GetTN(const SingleName** ppNames) const override { return HandOut({}, ppNames); }

  std::vector<SingleName> m_vNames;
  int m_nScore = -1;
};

// Each encoding goes by the name of its type.
template <class Value>
class Plugin : public AttrImplBase {
  const char* TypeName() const override { return Value::kTypeName; }
  const char* EncodingName() const override { return Value::kTypeName; }
  uint32_t EncodingVersion() const override { return kVersion; }
  VESK_RESULT_CODE Initialize() override { return VESK_OK; }

  AttrValue* CreateAttribute(VeskReader* pReader) override {
    auto pValue = std::make_unique<Value>();
    pValue->m_pReader = pReader;
    return pValue.release();
  }
  void DestroyAttribute(AttrValue* pValue) override { delete pValue; }

  int BitSize(VeskReader* pReader, FeatureId id, const BYTE* pBuf, FilePosition nPos,
              uint32_t nBitOffset) override {
    Value value;
    value.m_pReader = pReader;
    return value.FromVesk(id, pBuf, nPos, nBitOffset);
  }

  bool AddToCommonData(VeskReader*, FeatureId, AttrValue*) override { return true; }
  int ReadCommonData(InputStream*, uint32_t) override { return 0; }
  int WriteCommonData(OutputStream*) override { return 0; }
  int KeysForAttribute(VeskReader*, FeatureId, uint32_t*) override { return 0; }

  int KeysForQuery(const char* szText, uint32_t* pKeys) override {
    std::istringstream text(szText ? szText : "");
    int nCount = 0;
    for (; nCount < kMaxIndexKeys && text >> pKeys[nCount]; text.ignore()) ++nCount;
    return nCount;
  }
};

template <class Value>
AttributeSpec Named(std::string strName) {
  return {std::move(strName), Value::kTypeName, kVersion};
}

template <class... Values>
void RegisterAll(TestDataset& data) {
  (data.Register<Plugin<Values>>(), ...);
}

}  // namespace

void RegisterShapeEncodings(TestDataset& data) {
  RegisterAll<PointValue, LineValue, LinePieceValue, AreaValue, AreaPieceValue, BoxValue, TileValue,
              CodeValue, BrandValue>(data);
}

AttributeSpec PointAttribute() { return Named<PointValue>("ShapePoint"); }
AttributeSpec LineAttribute() { return Named<LineValue>("ShapeLine"); }
AttributeSpec LinePieceAttribute() { return Named<LinePieceValue>("Partial Polyline"); }
AttributeSpec AreaAttribute() { return Named<AreaValue>("ShapeRing"); }
AttributeSpec AreaPieceAttribute() { return Named<AreaPieceValue>("Partial Polygon"); }
AttributeSpec BoxAttribute() { return Named<BoxValue>("Bounding Box"); }
AttributeSpec TileAttribute() { return Named<TileValue>("Column Geometry"); }
AttributeSpec BrandAttribute() { return Named<BrandValue>("Name"); }
AttributeSpec CodeAttribute(std::string strName) { return Named<CodeValue>(std::move(strName)); }

BitWriter EncodePoint(const BinPoint& point) { return Encode(point); }
BitWriter EncodeLine(const Points& vPoints) { return Encode(vPoints); }
BitWriter EncodeBox(const BinRectangle& box) { return Encode(box); }
BitWriter EncodeCode(uint32_t nCode) { return Encode(nCode); }

BitWriter EncodeBrand(const std::vector<std::string>& vNames, int nScore) {
  BitWriter out;
  out.I32(nScore).U32(static_cast<uint32_t>(vNames.size()));
  for (const std::string& strName : vNames) {
    out.U32(static_cast<uint32_t>(strName.size())).Text(strName);
  }
  return out;
}

BitWriter EncodeLinePiece(uint32_t nReference, uint32_t nBegin, uint32_t nEnd) {
  return Encode(nReference, nBegin, nEnd);
}

BitWriter EncodeArea(const Rings& vRings) {
  Points vPoints;
  std::vector<uint32_t> vRingEnds;
  for (const Points& vRing : vRings) {
    vPoints.insert(vPoints.end(), vRing.begin(), vRing.end());
    vRingEnds.push_back(static_cast<uint32_t>(vPoints.size()));
  }
  return Encode(BoundsOf(vPoints), vRingEnds, vPoints);
}

BitWriter EncodeAreaPiece(uint32_t nReference, const AreaPiece& piece) {
  return Encode(nReference, uint32_t{piece.m_nCellType}, piece.m_cell, piece.m_vHoles,
                piece.m_vArcs);
}

BitWriter EncodeTile(const Tile& tile) {
  return Encode(tile.m_box, tile.m_vPoints, tile.m_vLines, tile.m_vAreas,
                uint32_t{tile.m_bKeepWhole});
}

BinRectangle BoundsOf(const Points& vPoints) {
  BinRectangle box;
  for (const BinPoint& point : vPoints) box.Union(point);
  return box;
}

}  // namespace test
